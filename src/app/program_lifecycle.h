// The program's start-up and its tear-down.
#pragma once

#include <cstdint>

// Everything before the form is built: the runtime, the form's objects (no windows yet), the
// empty name tables, the framework's registries, TearDownProgram as the exit routine, the module.
void StartUpProgram();

// The whole program: start-up, the main form, the message loop, then RuntimeExit with the
// form's result. Never returns; every way out runs TearDownProgram once and exits with 0.
[[noreturn]] void RunProgram();

// Registered as the runtime's exit routine: the form objects in construction order, then the
// name tables, then the framework's registries. The windows end with the process.
void TearDownProgram();
