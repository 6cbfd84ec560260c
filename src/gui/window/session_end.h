// What a window does when the session ends: Windows may end the process once every window has
// returned from WM_ENDSESSION, with no WM_DESTROY before, so that is the last moment to keep
// anything.
#pragma once

#include <windows.h>

#include "gui/core/optional.h"

// From now on handler runs when window learns that the session ends (WM_ENDSESSION with wParam
// TRUE); a null handler removes it.
void OnSessionEnd(HWND window, Handler handler);

// For the framework's window procedure, before anything answers the message: runs the handler of
// a window whose session ends. The message goes on to its other handling.
void NoteSessionEnd(HWND window, UINT message, WPARAM wParam);

// Forgets every handler; once at tear-down.
void ForgetSessionEndHandlers();
