// The recording message box and the throwing end of the process.
#include "support/fatal_capture.h"

#include <windows.h>

#include "runtime/text/gbk_wide.h"
#include "runtime/fatal/runtime_error.h"
#include "runtime/fatal/system_seam.h"

namespace {

std::vector<RecordedBox> recorded;
int boxAnswer = IDOK;

int WINAPI RecordBox(HWND, LPCWSTR text, LPCWSTR caption, UINT style)
{
    const std::wstring wideText = text ? text : L"";
    const std::wstring wideCaption = caption ? caption : L"";
    recorded.push_back({GbkFromWideWithQuestionMarks(wideText), GbkFromWideWithQuestionMarks(wideCaption), style,
                        wideText, wideCaption});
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
