// Items (check items and plain ones) of a window's own below the standard items of its system menu, and the handlers
// their commands run.
#pragma once

#include <windows.h>

#include "gui/optional.h"

// The system keeps the low four bits of a WM_SYSCOMMAND's wParam for itself and uses the
// commands from 0xF000: an item's command is below that, with its low four bits clear.
inline bool IsItemCommand(UINT command) { return command < 0xF000 && (command & 0xF) == 0; }

// Appends a check item to window's system menu, after a separator before the window's first
// such item; choosing it runs handler. False when the command is not an item command or the
// menu refused the item.
bool AddSystemMenuCheckItem(HWND window, UINT command, const char* text, bool checked, Handler handler);

// Appends a plain item to window's system menu, in the same way; choosing it runs handler.
bool AddSystemMenuItem(HWND window, UINT command, const char* text, Handler handler);

// The check mark of an item added with AddSystemMenuCheckItem.
void SetSystemMenuCheck(HWND window, UINT command, bool checked);
bool SystemMenuChecked(HWND window, UINT command);

// Runs the handler of the item a WM_SYSCOMMAND names (its low four bits masked off): true
// when there is one; false for the system's own commands, which take default processing.
bool RunSystemMenuCommand(HWND window, WPARAM wParam);

// Forgets every item's handler; once at tear-down.
void ForgetSystemMenuCommands();
