// The program's entry: the DLL search order made safe, then everything happens in RunProgram
// (which the tests also run in-process), inside the guard that makes a stray exception fatal.
#include <windows.h>

#include "app/program_lifecycle.h"
#include "runtime/fatal/fatal_guard.h"
#include "runtime/system/system_library.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Before any DLL is loaded by name: none may come from the program's or the current folder.
    RestrictLibrarySearch();
    RunGuarded(&RunProgram);
    return 0;  // not reached: every way out of RunProgram ends the process
}
