// RestrictLibrarySearch and LoadSystemLibrary: no DLL planted beside the program runs in it.
#include "runtime/system_library.h"

#include <string>

namespace {

// Windows 8 and later, and Windows 7 with its update for secure DLL loading, have the
// LOAD_LIBRARY_SEARCH_* flags; those systems are known by AddDllDirectory.
bool SearchFlagsSupported()
{
    static const bool supported =
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "AddDllDirectory") != nullptr;
    return supported;
}

}  // namespace

void RestrictLibrarySearch()
{
    using SetDefaultDllDirectoriesRoutine = BOOL(WINAPI*)(DWORD);
    if (auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesRoutine>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories"))))
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Takes the current folder out of the search order, on every system.
    SetDllDirectoryA("");
}

HMODULE LoadSystemLibrary(const char* name)
{
    if (SearchFlagsSupported()) return LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    // With a full path the DLLs it needs are looked for in its own folder first.
    const std::string path = std::string(folder, length) + "\\" + name;
    return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
