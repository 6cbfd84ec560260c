// The fatal boxes, the exit slot and the one way out of the process.
#include "runtime/system/runtime_error.h"

#include <windows.h>

#include <cstdlib>

#include "runtime/text/gbk_wide.h"
#include "runtime/system/system_seam.h"

namespace {

void (*exitCallback)();
bool exiting;

void ShowFatalBox(const char* text)
{
    CurrentSystemSeam().messageBox(nullptr, WideFromGbk(text).c_str(), L"error", MB_OK | MB_ICONERROR);
}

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
    char text[256];
    wsprintfA(text, "program internal error number is %d. (0x%Xh)", code, context);
    ShowFatalBox(text);
    RuntimeExit(0);
}

void ReportOutOfMemory()
{
    ShowFatalBox("内存不足");
    RuntimeExit(0);
}

// Tests that fake the end of the process run several exits in one process.
void ResetRuntimeExitForTests() { exiting = false; }
