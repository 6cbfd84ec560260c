// Fatal faults found by program code, and the way out of the process.
#pragma once

#include <cstdint>

enum RuntimeErrorCode : int32_t {
    IndexBeyondLast = 1,
    IndexBelowFirst = 4,
    StackImbalance = 6,
    NegativeArraySize = 10,
};

// Shows "program internal error number is <code>. (0x<context>h)" and ends the program.
[[noreturn]] void ReportRuntimeError(int32_t code, uint32_t context);

// Shows the out-of-memory box and ends the program.
[[noreturn]] void ReportOutOfMemory();

// Fills the exit slot: the routine runs once, right before the process ends.
void RegisterExitCallback(void (*routine)());

// Runs the exit routine, then ends the process with exitCode.
[[noreturn]] void RuntimeExit(uint32_t exitCode);

// Tests that replace the end of the process go through several exits in one process.
void ResetRuntimeExitForTests();
