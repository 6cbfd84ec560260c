// The handlers of the commands a program adds to a window's system menu, where the routing
// finds them. Every item the program adds registers here, whatever its kind (a check item, a
// plain one, one in a submenu): the routing then runs it through the command gate, and
// EnableSystemMenuItems grays it with the others while commands may not run.
#pragma once

#include <windows.h>

#include <vector>

#include "gui/core/optional.h"

// The system keeps the low four bits of a WM_SYSCOMMAND's wParam for itself and uses the
// commands from 0xF000: an item's command is below that, with its low four bits clear.
inline bool IsItemCommand(UINT command) { return command < 0xF000 && (command & 0xF) == 0; }

// Registers what the item command of window runs (handler may be null: the item does nothing).
// submenu is the submenu of the window menu that holds the item, or null for the menu itself.
void RegisterSystemCommand(HWND window, UINT command, Handler handler, HMENU submenu = nullptr);

// The submenu that holds the item command of window, or null when the item stands in the window
// menu itself or is not window's.
HMENU SubmenuOfSystemCommand(HWND window, UINT command);

// Whether a WM_SYSCOMMAND's wParam (its low four bits masked off) names an item that was
// registered for window, with its handler; false for the system's own commands.
bool FindSystemCommand(HWND window, WPARAM wParam, Handler& handler);

// The item commands registered for window, in the order they were registered.
std::vector<UINT> SystemCommandsOf(HWND window);

// Forgets every registration; once at tear-down.
void ForgetSystemCommands();
