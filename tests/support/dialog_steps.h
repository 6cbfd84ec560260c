// Acting in a modal dialog from inside its own message loop: a thread timer runs the steps one
// at a time, each with the dialog (found by its title) or null once it has closed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using DialogStep = std::function<void(HWND dialog)>;

struct DialogStepsRun {
    size_t stepsRun = 0;    // the steps that ran before the dialog closed or the last was done
    bool leftOpen = false;  // the steps were done and the dialog was still open (then it is ended)
};

// Runs open, which shows the modal dialog titled title and returns once it closes, with steps
// run from a timer inside the dialog's loop, 20 ms apart.
DialogStepsRun RunDialogSteps(const std::wstring& title, const std::function<void()>& open,
                              std::vector<DialogStep> steps);

// Ctrl held down as this thread's keyboard state reads it (what a shortcut asks), from its making
// until Release or the end of its scope puts the state back as it was.
class CtrlHeld {
public:
    CtrlHeld();
    ~CtrlHeld() { Release(); }
    CtrlHeld(const CtrlHeld&) = delete;
    CtrlHeld& operator=(const CtrlHeld&) = delete;
    void Release();

private:
    BYTE saved_[256] = {};
    bool held_ = true;
};

// A key pressed as a keyboard sends it: down and up posted to the focused control (or the dialog),
// so that the dialog manager handles it.
void PressDialogKey(HWND dialog, WPARAM key);
