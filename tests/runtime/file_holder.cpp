// A second process for the file tests: holds a file open without sharing it until told to let
// go.  file_holder.exe READY_EVENT RELEASE_EVENT PATH
#include <windows.h>

#include <shellapi.h>

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 4) return 1;
    HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, arguments[1]);
    HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, arguments[2]);
    if (!ready || !release) return 1;
    HANDLE file = CreateFileW(arguments[3], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    SetEvent(ready);
    WaitForSingleObject(release, INFINITE);
    CloseHandle(file);
    return 0;
}
