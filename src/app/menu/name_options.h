// The two name options as check items in the main window's system menu; the options themselves
// are settings (app/settings).
#pragma once

#include <windows.h>

inline constexpr UINT ShowPinyinCommand = 0x1000;
inline constexpr UINT UniqueNamesCommand = 0x1010;

// Takes the stored options into force and adds their items, checked as stored, to window's
// system menu.
void AddNameOptionItems(HWND window);
