// Items (check items and plain ones) of a window's own below the standard items of its system
// menu: adding them, their check marks and their enabled state. Their commands are routed as
// every command is.
#pragma once

#include <windows.h>

#include "gui/optional.h"
#include "gui/system_commands.h"

// Appends a check item to window's system menu, after a separator before the window's first
// such item; choosing it runs handler. False when the command is not an item command or the
// menu refused the item.
bool AddSystemMenuCheckItem(HWND window, UINT command, const char* text, bool checked, Handler handler);

// Appends a plain item to window's system menu, in the same way; choosing it runs handler.
bool AddSystemMenuItem(HWND window, UINT command, const char* text, Handler handler);

// The check mark of an item added with AddSystemMenuCheckItem.
void SetSystemMenuCheck(HWND window, UINT command, bool checked);
bool SystemMenuChecked(HWND window, UINT command);

// Enables, or grays (MF_GRAYED), every item the program added to window's system menu,
// wherever in the menu it stands; the system's own items keep their state.
void EnableSystemMenuItems(HWND window, bool enabled);
