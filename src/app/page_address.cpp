// PageAddressIn: the res: address of the page inside a module.
#include "app/page_address.h"

#include <windows.h>

#include "runtime/gbk_walk.h"

namespace {

// GetModuleFileNameA into a buffer that grows until the whole path fits.
std::string ModulePath(HMODULE module)
{
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Walked by characters: the trail byte of a Chinese character may be 0x5C, the backslash.
std::string PercentEncoded(const std::string& path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (size_t i = 0; i < path.size(); i = NextGbkCharacter(path.data(), i, path.size())) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (GbkCharacterLength(path.data(), i, path.size()) == 2) {
            encoded += path.substr(i, 2);
        } else if (c == '\\' || c == ' ' || c == '%' || c == '#') {
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 15];
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

}  // namespace

std::string PageAddressIn(const std::string& modulePath) { return "res://" + PercentEncoded(modulePath) + "/Hello.htm"; }

std::string ProgramPageAddress() { return PageAddressIn(ModulePath(nullptr)); }
