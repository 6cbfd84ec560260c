// The program's entry: everything happens in RunProgram, which the tests also run in-process.
#include <windows.h>

#include "app/program_lifecycle.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { RunProgram(); }
