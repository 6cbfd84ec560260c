// WideFromGbk and GbkFromWide over the system's code page 936.
#include "runtime/gbk_wide.h"

#include <windows.h>

#include "runtime/text.h"

std::wstring WideFromGbk(std::string_view gbk)
{
    if (gbk.empty()) return {};
    const int size = static_cast<int>(gbk.size());
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(GbkCodePage, 0, gbk.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(GbkCodePage, 0, gbk.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

namespace {

// Whether one character converts exactly: no best fit, no default character.
bool HasGbkForm(std::wstring_view character)
{
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, character.data(),
                                           static_cast<int>(character.size()), bytes, sizeof bytes, nullptr,
                                           &usedDefault);
    return length > 0 && !usedDefault;
}

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::string> GbkFromWide(std::wstring_view wide, size_t* firstUnmapped)
{
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &usedDefault);
    if (length > 0 && !usedDefault) {
        std::string gbk(static_cast<size_t>(length), '\0');
        WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, gbk.data(), length, nullptr, nullptr);
        return gbk;
    }
    // Only a text that does not convert is walked character by character (a surrogate pair is one),
    // to find the first that has no form.
    for (size_t at = 0; at < wide.size();) {
        size_t units = IsHighSurrogate(wide[at]) && at + 1 < wide.size() && IsLowSurrogate(wide[at + 1]) ? 2 : 1;
        if (!HasGbkForm(wide.substr(at, units))) {
            if (firstUnmapped) *firstUnmapped = at;
            return std::nullopt;
        }
        at += units;
    }
    if (firstUnmapped) *firstUnmapped = wide.size();
    return std::nullopt;
}
