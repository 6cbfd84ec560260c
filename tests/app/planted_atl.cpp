// A stand-in atl.dll for the DLL search test: it leaves a file "planted-atl-loaded" in its own
// folder the moment it is loaded, and its AtlAxWinInit makes no window class.
#include <windows.h>

#include <string>

#include "support/system_paths.h"

extern "C" BOOL WINAPI AtlAxWinInit() { return TRUE; }

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    std::wstring marker = ModulePath(instance);
    marker = marker.substr(0, marker.find_last_of(L'\\') + 1) + L"planted-atl-loaded";
    HANDLE file = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return TRUE;
}
