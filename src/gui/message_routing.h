// RouteMessage: the messages of framework windows and the notifications of framework controls
// become calls of the handlers in the registries.
#pragma once

#include <windows.h>

#include <cstdint>
#include <exception>

#include "gui/optional.h"

// Runs the handler that belongs to the message. 0: handled; 1: needs default processing.
int32_t RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs handler when it is not null.
void FireEvent(Handler handler);

// No C++ exception may cross a window procedure into the system. The framework's procedures
// catch what a handler throws, keep it here, and answer the message as handled; the code that
// sent or dispatched the message rethrows it (the message loop after DispatchMessageA, tests
// after SendMessageA). Only the first exception is kept until it is rethrown.
void KeepPendingException(std::exception_ptr exception);
void RethrowPendingException();
