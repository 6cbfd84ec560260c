// The two platform calls that end in front of a person: the modal message box and the end
// of the process. The program uses the real calls; tests may install their own.
#pragma once

#include <windows.h>

struct SystemSeam {
    // The box gets its text in UTF-16, as MessageBoxW takes it.
    int (WINAPI *messageBox)(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style);
    // Must not return.
    void (WINAPI *exitProcess)(UINT exitCode);
};

// The calls in force. Replacing them is for tests only.
SystemSeam& CurrentSystemSeam();

// Restores the real platform calls.
void UseRealSystemCalls();
