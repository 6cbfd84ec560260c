// The message loop, and how a C++ exception thrown by a handler reaches the code that sent or
// dispatched the message.
#pragma once

#include <cstdint>
#include <exception>

// Gets and dispatches messages until the quit message, the main window's shortcuts through
// RunControlShortcut and its navigation keys through HandleDialogKeys, rethrowing after each dispatch what a handler threw; then clears
// MainWindowHandle and ModuleInstance. The quit message's wParam.
int32_t RunMessageLoop();

// No C++ exception may cross a window procedure into the system. The framework's procedures
// catch what a handler throws, keep it here, and answer the message as handled; the code that
// sent or dispatched the message rethrows it (the message loop after DispatchMessageW, tests
// after SendMessage). Only the first exception is kept until it is rethrown.
void KeepPendingException(std::exception_ptr exception);
void RethrowPendingException();
