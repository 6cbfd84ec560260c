// Where the next batch's given names come from: the radio items of the window menu's submenu
// 名字出处; the source itself is a setting (app/settings).
#pragma once

#include <windows.h>

// The command of the first item (常用字); each next source's is 0x10 further on.
inline constexpr UINT NameSourceCommand = 0x1100;

// Takes the stored source into force and adds the submenu to window's system menu, its item
// marked.
void AddNameSourceMenu(HWND window);
