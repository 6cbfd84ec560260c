// Items (check items and plain ones) of a window's own below the standard items of its system
// menu: adding them, their check marks and their enabled state. Their commands are routed as
// every command is.
#pragma once

#include <windows.h>

#include <span>

#include "gui/core/optional.h"
#include "gui/core/system_commands.h"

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
// not an item command or the menu refused the submenu or an item. Under Wine 8 an item of a
// submenu of the window menu sends WM_COMMAND instead (Wine looks at the submenu's own flags;
// the documentation has every item of the window menu send WM_SYSCOMMAND): the routing runs the
// item from either.
bool AddSystemMenuRadioGroup(HWND window, const char* text, std::span<const RadioMenuItem> items, UINT chosen);

// Puts the radio mark on the item of command, taking it off the others of its group.
void SetSystemMenuRadioChoice(HWND window, UINT command);
// The command of the group's item that bears the radio mark (the group of any of its items'
// commands), or 0 when none does.
UINT SystemMenuRadioChoice(HWND window, UINT anyCommandOfGroup);

// The check mark of an item added with AddSystemMenuCheckItem.
void SetSystemMenuCheck(HWND window, UINT command, bool checked);
bool SystemMenuChecked(HWND window, UINT command);

// Enables, or grays (MF_GRAYED), every item the program added to window's system menu,
// wherever in the menu it stands; the system's own items keep their state.
void EnableSystemMenuItems(HWND window, bool enabled);
