// The report command: 名字详情(&D)… in the window menu and Ctrl+D, which open the report dialog
// on the name of the list's line where the caret stands.
#pragma once

#include <windows.h>

inline constexpr UINT NameReportCommand = 0x1300;

// Adds the item to window's system menu (after those added before it) and makes Ctrl+D its
// shortcut.
void AddNameReportCommand(HWND window);

// The command itself: the dialog, modal to the main window.
void OpenNameReport();
