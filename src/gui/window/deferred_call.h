// A routine run on the window's thread once the messages already queued for it have been handled:
// what can wait until the window has shown itself.
#pragma once

#include <windows.h>

// Posts the call to window; false when it could not be posted (the routine then never runs).
bool CallAfterQueuedMessages(HWND window, void (*routine)());

// For the framework's window procedure: a wake-up of the deferred call's message runs the first
// routine queued for window, or nothing when none is (the message's parameters are never read).
// True with the answer when the message was one.
bool AnswerDeferredCall(HWND window, UINT message, LRESULT& answer);
