// Loading system DLLs from the system folder only, never from the program's own folder.
#pragma once

#include <windows.h>

// For the whole process, as the first thing it does: DLLs loaded later by name come from the
// system folder (where the system can be told so), and never from the current folder.
void RestrictLibrarySearch();

// The system DLL name (e.g. "atl.dll") from the system folder; null when it is not there.
HMODULE LoadSystemLibrary(const char* name);
