// The fatal boxes, the exit slot and the one way out of the process.
#include "runtime/fatal/runtime_error.h"

#include <windows.h>

#include <cstdlib>

#include "runtime/fatal/system_seam.h"

namespace {

void (*exitCallback)();
bool exiting;

// The fatal path stands on nothing but the seam, so its texts are written in UTF-16 here.
void ShowFatalBox(const wchar_t* text) { CurrentSystemSeam().messageBox(nullptr, text, L"error", MB_OK | MB_ICONERROR); }

}  // namespace

void RegisterExitCallback(void (*routine)()) { exitCallback = routine; }

void RuntimeExit(uint32_t exitCode)
{
    // A fault inside the exit routine lands here again: end at once, without a second tear-down.
    if (exiting) {
        CurrentSystemSeam().exitProcess(0);
        std::abort();
    }
    exiting = true;
    if (exitCallback) exitCallback();
    CurrentSystemSeam().exitProcess(exitCode);
    std::abort();  // the seam's exit does not return
}

void ReportRuntimeError(int32_t code, uint32_t context)
{
    wchar_t text[64];  // 40 characters, a number of at most 11 and one of at most 8
    wsprintfW(text, L"program internal error number is %d. (0x%Xh)", code, context);
    ShowFatalBox(text);
    RuntimeExit(0);
}

void ReportOutOfMemory()
{
    ShowFatalBox(L"内存不足");
    RuntimeExit(0);
}

// Tests that fake the end of the process run several exits in one process.
void ResetRuntimeExitForTests() { exiting = false; }
