// How a C++ exception thrown by a handler reaches the code that sent or dispatched the message.
#pragma once

#include <exception>

// No C++ exception may cross a window procedure into the system. The framework's procedures
// catch what a handler throws, keep it here, and answer the message as handled; the code that
// sent or dispatched the message rethrows it (the message loop after DispatchMessageW, tests
// after SendMessage). Only the first exception is kept until it is rethrown.
void KeepPendingException(std::exception_ptr exception);
void RethrowPendingException();
