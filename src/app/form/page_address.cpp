// PageAddressIn: the res: address of the page inside a module.
#include "app/form/page_address.h"

#include <windows.h>

namespace {

// GetModuleFileNameW into a buffer that grows until the whole path fits.
std::wstring ModulePath(HMODULE module)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The ASCII characters a URL holds only percent-encoded (RFC 3986 allows neither them nor, in a
// path, '?' and '#'), and the backslash, which the res: form asks to be encoded.
bool MustBeEncoded(wchar_t c)
{
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case L' ': case L'"': case L'#': case L'%': case L'<': case L'>': case L'?':
    case L'\\': case L'^': case L'`': case L'{': case L'|': case L'}':
        return true;
    default:
        return false;
    }
}

std::wstring PercentEncoded(std::wstring_view path)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring encoded;
    for (const wchar_t c : path) {
        if (MustBeEncoded(c)) {
            encoded += L'%';
            encoded += digits[c >> 4];
            encoded += digits[c & 15];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

}  // namespace

std::wstring PageAddressIn(std::wstring_view modulePath)
{
    return L"res://" + PercentEncoded(modulePath) + L"/Hello.htm";
}

std::wstring ProgramPageAddress() { return PageAddressIn(ModulePath(nullptr)); }
