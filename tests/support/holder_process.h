// A second process that holds something (the clipboard, a file) for as long as the object lives:
// a holder program built with the runtime tests, started with a ready and a release event.
#pragma once

#include <windows.h>

#include <string>

class HolderProcess {
public:
    // Starts ..\runtime\<program> READY_EVENT RELEASE_EVENT [argument] and waits until it holds
    // what it holds, or has ended.
    explicit HolderProcess(const std::wstring& program, const std::wstring& argument = {});
    ~HolderProcess();  // tells the holder to let go and waits for it
    HolderProcess(const HolderProcess&) = delete;
    HolderProcess& operator=(const HolderProcess&) = delete;

    // True once the holder has said it holds.
    bool holding() const { return holding_; }

private:
    HANDLE ready_ = nullptr;
    HANDLE release_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool holding_ = false;
};
