// Runs clipboard_holder.exe (built with the runtime tests), which keeps the clipboard open (with a window of
// its own, so that Wine locks it against other processes) for as long as this object lives.
#pragma once

#include <windows.h>

class ClipboardHolderProcess {
public:
    ClipboardHolderProcess();
    ~ClipboardHolderProcess();  // tells the holder to let go and waits for it
    ClipboardHolderProcess(const ClipboardHolderProcess&) = delete;
    ClipboardHolderProcess& operator=(const ClipboardHolderProcess&) = delete;

    // True once the holder has the clipboard open.
    bool holding() const { return holding_; }

private:
    HANDLE ready_ = nullptr;
    HANDLE release_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool holding_ = false;
};
