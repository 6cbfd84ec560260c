// ClassNameOf and the window texts, read in UTF-16 whatever the system's code page.
#include "support/window_texts.h"

std::string ClassNameOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return GbkOfWide(name);
}

std::wstring WideTextOf(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::string WindowTextOf(HWND window) { return GbkOfWide(WideTextOf(window)); }

std::wstring MenuItemText(HMENU menu, UINT item, UINT flags)
{
    // Without a buffer GetMenuStringW gives the length, the terminating zero not counted.
    std::wstring text(GetMenuStringW(menu, item, nullptr, 0, flags) + 1, L'\0');
    text.resize(GetMenuStringW(menu, item, text.data(), static_cast<int>(text.size()), flags));
    return text;
}

std::string GbkOfWide(const std::wstring& wide)
{
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(936, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string gbk(length, '\0');
    WideCharToMultiByte(936, 0, wide.data(), size, gbk.data(), length, nullptr, nullptr);
    return gbk;
}

std::wstring WideOfGbk(const std::string& gbk)
{
    if (gbk.empty()) return {};
    const int size = static_cast<int>(gbk.size());
    const int length = MultiByteToWideChar(936, 0, gbk.data(), size, nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(936, 0, gbk.data(), size, wide.data(), length);
    return wide;
}
