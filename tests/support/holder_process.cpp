// Starting and stopping a holder process.
#include "support/system_paths.h"
#include "support/holder_process.h"

namespace {

// The holders are built with the runtime tests; every test program sits one folder below tests/.
std::wstring HolderProgram(const std::wstring& name)
{
    return ProgramFolder() + L"..\\runtime\\" + name;
}

}  // namespace

HolderProcess::HolderProcess(const std::wstring& program, const std::wstring& argument)
{
    static int started = 0;
    std::wstring id = std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(++started);
    std::wstring readyName = L"ToviraHolderReady." + id;
    std::wstring releaseName = L"ToviraHolderRelease." + id;
    ready_ = CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
    release_ = CreateEventW(nullptr, TRUE, FALSE, releaseName.c_str());
    if (!ready_ || !release_) return;

    std::wstring path = HolderProgram(program);
    std::wstring commandLine = L"\"" + path + L"\" " + readyName + L" " + releaseName;
    if (!argument.empty()) commandLine += L" \"" + argument + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        return;
    CloseHandle(process_.hThread);
    // A holder ends at once when it cannot take hold.
    HANDLE waitFor[] = {ready_, process_.hProcess};
    holding_ = WaitForMultipleObjects(2, waitFor, FALSE, INFINITE) == WAIT_OBJECT_0;
}

HolderProcess::~HolderProcess()
{
    if (process_.hProcess) {
        SetEvent(release_);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hProcess);
    }
    if (ready_) CloseHandle(ready_);
    if (release_) CloseHandle(release_);
}
