// Starting and stopping the clipboard holder process.
#include "support/clipboard_holder_process.h"

#include <string>

namespace {

// The holder is built with the runtime tests; every test program sits one folder below tests/.
std::string HolderProgram()
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string program(path, length);
    return program.substr(0, program.find_last_of("\\/") + 1) + "..\\runtime\\clipboard_holder.exe";
}

}  // namespace

ClipboardHolderProcess::ClipboardHolderProcess()
{
    static int started = 0;
    std::string id = std::to_string(GetCurrentProcessId()) + "." + std::to_string(++started);
    std::string readyName = "ToviraClipboardReady." + id;
    std::string releaseName = "ToviraClipboardRelease." + id;
    ready_ = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
    release_ = CreateEventA(nullptr, TRUE, FALSE, releaseName.c_str());
    if (!ready_ || !release_) return;

    std::string program = HolderProgram();
    std::string commandLine = "\"" + program + "\" " + readyName + " " + releaseName;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        return;
    CloseHandle(process_.hThread);
    // The holder ends at once when it cannot open the clipboard.
    HANDLE waitFor[] = {ready_, process_.hProcess};
    holding_ = WaitForMultipleObjects(2, waitFor, FALSE, INFINITE) == WAIT_OBJECT_0;
}

ClipboardHolderProcess::~ClipboardHolderProcess()
{
    if (process_.hProcess) {
        SetEvent(release_);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hProcess);
    }
    if (ready_) CloseHandle(ready_);
    if (release_) CloseHandle(release_);
}
