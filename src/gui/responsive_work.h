// Long work on the window's own thread that keeps the window alive and can be stopped.
//
// While a ResponsiveWork exists, the work calls KeepResponsive() between its steps: the windows
// repaint and the wait cursor stands over them; clicks and keys are dropped, so nothing else
// runs in between or twice; Esc asks the work to stop, and so does a close of the window, which
// is held back and carried out (posted) once the work has ended.
#pragma once

#include <windows.h>

#include <cstdint>

class ResponsiveWork {
public:
    explicit ResponsiveWork(HWND window);
    ResponsiveWork(const ResponsiveWork&) = delete;
    ResponsiveWork& operator=(const ResponsiveWork&) = delete;
    // Drops the input still queued, puts the cursor back and carries out a held-back close.
    ~ResponsiveWork();

    // Handles what is queued; false once the work has been asked to stop.
    bool KeepResponsive();
    // A close of the window during the work: stop, and close once the work has ended.
    void AskToClose() { closeAsked_ = stopAsked_ = true; }

private:
    void Absorb(const MSG& message);

    HWND window_;
    HCURSOR previousCursor_;
    bool stopAsked_ = false;
    bool closeAsked_ = false;
    bool quitSeen_ = false;
    WPARAM quitCode_ = 0;
    ResponsiveWork* outer_;
};

// For the framework's window procedure, before routing: while work runs, a close of its window
// is held back and the cursor is the wait cursor. True with the answer when the message is
// answered here.
bool AnswerDuringWork(HWND window, UINT message, LRESULT& answer);
