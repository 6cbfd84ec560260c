// The program's entry: everything happens in RunProgram, which the tests also run in-process.
#include <windows.h>

#include "app/program_lifecycle.h"
#include "runtime/fatal_guard.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    RunGuarded(&RunProgram);
    return 0;  // not reached: every way out of RunProgram ends the process
}
