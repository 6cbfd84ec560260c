// The birth command: 生辰八字(&T)… in the window menu and Ctrl+B, which open the birth dialog and
// change the birth in force (app/settings).
#pragma once

#include <windows.h>

inline constexpr UINT BirthCommand = 0x1400;

// Takes the stored birth into force, adds the item to window's system menu (after those added
// before it) and makes Ctrl+B its shortcut.
void AddBirthCommand(HWND window);

// The command itself: the dialog, modal to the main window.
void OpenBirth();
