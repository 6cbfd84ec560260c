// Paths Windows gives, read whole however long the folder they lie in: a clone may sit at any
// depth, and MAX_PATH is no bound on a module's or the temporary folder's path.
#pragma once

#include <windows.h>

#include <string>

// The file of module (nullptr: the program's own), as GetModuleFileNameW gives it.
std::wstring ModulePath(HMODULE module);
// The folder holding the program's own file, with its final backslash.
std::wstring ProgramFolder();
// GetTempPathW: the temporary folder, with its final backslash.
std::wstring TempFolder();
// GetSystemDirectoryW: the system folder, without a final backslash.
std::wstring SystemFolder();
