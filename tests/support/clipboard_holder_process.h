// Runs clipboard_holder.exe (built with the runtime tests), which keeps the clipboard open (with a window of
// its own, so that Wine locks it against other processes) for as long as this object lives.
#pragma once

#include "support/holder_process.h"

class ClipboardHolderProcess : public HolderProcess {
public:
    ClipboardHolderProcess() : HolderProcess(L"clipboard_holder.exe") {}
};
