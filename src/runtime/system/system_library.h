// Loading system DLLs from the system folder only, never from the program's own folder.
#pragma once

#include <windows.h>

// For the whole process, as the first thing it does: DLLs loaded later by name come from the
// system folder (where the system can be told so), and never from the current folder.
void RestrictLibrarySearch();

// The system DLL name (e.g. "atl.dll") from the system folder; null when it is not there.
HMODULE LoadSystemLibrary(const char* name);

// A routine of the system DLL library, loaded as LoadSystemLibrary loads it; null when either is
// missing. For the DLLs the program needs for one command only: loaded with the program, with the
// DLLs they pull in, they would cost start-up time for a command that may never be used.
template <class Routine>
Routine SystemRoutine(const char* library, const char* name)
{
    HMODULE module = LoadSystemLibrary(library);
    return module ? reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
