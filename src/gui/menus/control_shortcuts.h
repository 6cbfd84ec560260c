// Ctrl+letter shortcuts of the main window that work wherever the focus is in it: a box, a
// button or the list.
#pragma once

#include <windows.h>

#include "gui/core/optional.h"

// Ctrl+key (a virtual-key code, 'A' to 'Z') runs handler from now on; a null handler removes it.
void SetControlShortcut(UINT key, Handler handler);

// For the message loop, before the dialog keys: runs the handler of a shortcut pressed in the
// main window or one of its controls, and says the message must not be dispatched. Ctrl alone
// counts (not with Alt or Shift), and a key held down runs it once.
bool RunControlShortcut(const MSG& message);

// Forgets every shortcut; once at tear-down.
void ForgetControlShortcuts();
