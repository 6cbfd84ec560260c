// The main form: the window, its twelve controls, their first texts and states, the click bindings
// and the option items of its system menu.
#pragma once

#include <cstdint>

// "Tovira --  专业起名工具" (two blanks after the dashes).
extern const char MainWindowCaption[];

// The icon group of the window and of its class.
inline constexpr int MainIconResource = 129;

// Creates the main window and its controls (the objects exist already) and runs the message
// loop; 0 once the loop has ended. A main window that cannot be created ends the program.
int32_t BuildMainForm();

// The form without the message loop: false, with nothing else created, when the main window
// could not be created. The browser panel comes with the first messages handled after it.
bool CreateMainForm();

// The browser panel with the program's page, last in the tab order.
void CreateBrowserPanel();

// The exit command: ends the program through the runtime's exit (tear-down, exit code 0).
[[noreturn]] void ExitProgram();

// The main window's creation event: sets the window icon and loads the name tables, before
// any control exists.
void OnMainWindowCreated();
