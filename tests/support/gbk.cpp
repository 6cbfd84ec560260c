// UTF-8 to code page 936 and back, at run time.
#include "support/gbk.h"

#include <windows.h>

#include <vector>

namespace {

std::string Convert(const std::string& text, UINT from, UINT to)
{
    if (text.empty()) return {};
    int wide = MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::vector<wchar_t> buffer(wide);
    MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), buffer.data(), wide);
    int narrow = WideCharToMultiByte(to, 0, buffer.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string result(narrow, '\0');
    WideCharToMultiByte(to, 0, buffer.data(), wide, result.data(), narrow, nullptr, nullptr);
    return result;
}

}  // namespace

std::string Gbk(const std::u8string& utf8)
{
    return Convert(std::string(utf8.begin(), utf8.end()), CP_UTF8, 936);
}

std::string Gbk(const char8_t* utf8) { return Gbk(std::u8string(utf8)); }

std::string Utf8(const std::string& gbk) { return Convert(gbk, 936, CP_UTF8); }

std::string Spelled(const char8_t* utf8) { return Utf8(Gbk(utf8)); }

std::vector<std::string> Spelled(std::initializer_list<const char8_t*> texts)
{
    std::vector<std::string> spelled;
    for (const char8_t* text : texts) spelled.push_back(Spelled(text));
    return spelled;
}
