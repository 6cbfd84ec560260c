// The outermost catch: a C++ exception that nothing handled ends the program as a fatal fault.
#pragma once

// Runs body. Whatever it throws (std::bad_alloc from a full heap, or any other exception that
// reached the message loop) shows the out-of-memory box and ends through RuntimeExit: one
// tear-down, exit code 0, never std::terminate.
void RunGuarded(void (*body)());
