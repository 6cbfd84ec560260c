// The one question the routing asks before it runs a command's handler: may a command run now?
//
// A command is what a person asks of the program: a click (BN_CLICKED, NM_CLICK, however the
// click came: the mouse, a key, a BM_CLICK sent or posted), a WM_COMMAND of a menu or an
// accelerator, an item of a window menu. The program answers the question in one place; a
// command that may not run is dropped, never kept for later.
#pragma once

// True when commands may run now.
using CommandGate = bool (*)();

// The program's answer; null: every command runs.
void SetCommandGate(CommandGate gate);

// What the gate answers now.
bool CommandMayRun();
