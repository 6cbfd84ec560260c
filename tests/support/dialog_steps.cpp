// RunDialogSteps and PressDialogKey.
#include "support/dialog_steps.h"

namespace {

std::wstring title;
std::vector<DialogStep> steps;
DialogStepsRun run;

void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = FindWindowW(L"#32770", title.c_str());
    if (run.stepsRun < steps.size()) {
        // Counted first: a step may close the dialog and so end the loop it runs in.
        steps[run.stepsRun++](dialog);
        return;
    }
    KillTimer(nullptr, timer);
    // A dialog the steps left open would hold the test for ever.
    if (dialog) {
        run.leftOpen = true;
        EndDialog(dialog, IDCANCEL);
    }
}

}  // namespace

DialogStepsRun RunDialogSteps(const std::wstring& dialogTitle, const std::function<void()>& open,
                              std::vector<DialogStep> planned)
{
    title = dialogTitle;
    steps = std::move(planned);
    run = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &RunStep);
    open();
    KillTimer(nullptr, timer);
    return run;
}

void PressDialogKey(HWND dialog, WPARAM key)
{
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : dialog, WM_KEYDOWN, key, 1);
    PostMessageW(focus ? focus : dialog, WM_KEYUP, key, 0xC0000001);
}

CtrlHeld::CtrlHeld()
{
    GetKeyboardState(saved_);
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
}

void CtrlHeld::Release()
{
    if (held_) SetKeyboardState(saved_);
    held_ = false;
}
