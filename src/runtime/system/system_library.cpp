// RestrictLibrarySearch and LoadSystemLibrary: no DLL planted beside the program runs in it.
#include "runtime/system/system_library.h"

#include <string>

#include "runtime/text/gbk_wide.h"

namespace {

// Windows 8 and later, and Windows 7 with its update for secure DLL loading, have the
// LOAD_LIBRARY_SEARCH_* flags; those systems are known by AddDllDirectory.
bool SearchFlagsSupported()
{
    static const bool supported =
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "AddDllDirectory") != nullptr;
    return supported;
}

}  // namespace

void RestrictLibrarySearch()
{
    using SetDefaultDllDirectoriesRoutine = BOOL(WINAPI*)(DWORD);
    if (auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesRoutine>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories"))))
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Takes the current folder out of the search order, on every system.
    SetDllDirectoryW(L"");
}

HMODULE LoadSystemLibrary(const char* name)
{
    const std::wstring file = WideFromGbk(name);
    if (SearchFlagsSupported()) return LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Asked first for its length: the system folder's path has no fixed bound.
    std::wstring folder(GetSystemDirectoryW(nullptr, 0), L'\0');
    const UINT length = folder.empty() ? 0 : GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0 || length >= folder.size()) return nullptr;
    // With a full path the DLLs it needs are looked for in its own folder first.
    const std::wstring path = folder.substr(0, length) + L"\\" + file;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
