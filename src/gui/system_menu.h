// Items (check items and plain ones) of a window's own below the standard items of its system menu, and the handlers
// their commands run.
#pragma once

#include <windows.h>

#include <span>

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

// One item of a radio group: its command, its text (GBK) and the handler choosing it runs.
struct RadioMenuItem {
    UINT command;
    const char* text;
    Handler handler;
};

// Appends to window's system menu, in the same way, a submenu titled text that holds the
// items; the one whose command is chosen bears the radio mark. Choosing an item sends
// WM_SYSCOMMAND with its command, as an item of the menu itself does. False when a command is
// not an item command or the menu refused the submenu or an item.
bool AddSystemMenuRadioGroup(HWND window, const char* text, std::span<const RadioMenuItem> items, UINT chosen);

// Puts the radio mark on the item of command, taking it off the others of its group.
void SetSystemMenuRadioChoice(HWND window, UINT command);
// The command of the group's item that bears the radio mark (the group of any of its items'
// commands), or 0 when none does.
UINT SystemMenuRadioChoice(HWND window, UINT anyCommandOfGroup);

// The check mark of an item added with AddSystemMenuCheckItem.
void SetSystemMenuCheck(HWND window, UINT command, bool checked);
bool SystemMenuChecked(HWND window, UINT command);

// Runs the handler of the item a WM_SYSCOMMAND names (its low four bits masked off): true
// when there is one; false for the system's own commands, which take default processing.
bool RunSystemMenuCommand(HWND window, WPARAM wParam);

// Runs the handler of a radio group's item that a menu's WM_COMMAND names: true when there is
// one. Wine 8 sends an item of a submenu of the window menu as WM_COMMAND (it looks at the
// submenu's own flags), where the documentation has every item of the window menu send
// WM_SYSCOMMAND; the item runs whichever comes.
bool RunSystemSubmenuCommand(HWND window, UINT command);

// Forgets every item's handler; once at tear-down.
void ForgetSystemMenuCommands();
