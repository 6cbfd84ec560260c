// The recording message box and the throwing end of the process.
#include "support/fatal_capture.h"

#include <windows.h>

#include "runtime/runtime_error.h"
#include "runtime/system_seam.h"

namespace {

std::vector<RecordedBox> recorded;
int boxAnswer = IDOK;

int WINAPI RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    recorded.push_back({text ? text : "", caption ? caption : "", style});
    return boxAnswer;
}

void WINAPI ThrowExit(UINT code) { throw ProcessExit{code}; }

}  // namespace

FatalCapture::FatalCapture(int answer)
{
    recorded.clear();
    boxAnswer = answer;
    CurrentSystemSeam() = {&RecordBox, &ThrowExit};
    ResetRuntimeExitForTests();
}

FatalCapture::~FatalCapture()
{
    UseRealSystemCalls();
    RegisterExitCallback(nullptr);
    ResetRuntimeExitForTests();
}

const std::vector<RecordedBox>& FatalCapture::boxes() const { return recorded; }

void FatalCapture::SetAnswer(int answer) { boxAnswer = answer; }
