// Long work on the window's own thread that keeps the window alive and can be stopped.
//
// While a ResponsiveWork exists, the work calls KeepResponsive() between its steps: the windows
// repaint, timers and sent messages are handled, and the wait cursor stands over the windows.
// Input queued for them is dropped, so nothing else runs in between or twice: keys, the mouse
// and its wheel, pointer and touch input, gestures, and IME composition and its characters. Esc
// asks the work to stop, and so does a close of the window (the close box, alt+F4, WM_CLOSE,
// the end of the session), which is carried out (posted) once the work has ended.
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

    // Handles what is queued; false once the work has been asked to stop. A C++ exception that
    // a handler left pending leaves from here (after the dispatch that left it), so the work
    // ends at once and the exception takes the way every other one takes.
    bool KeepResponsive();
    // A close of the window during the work: stop, and close once the work has ended.
    void AskToClose() { closeAsked_ = stopAsked_ = true; }

private:
    void Pump(bool rethrow);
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
// (WM_CLOSE sent, the end of the session) is held back and the cursor is the wait cursor. True
// with the answer when the message is answered here.
bool AnswerDuringWork(HWND window, UINT message, WPARAM wParam, LRESULT& answer);
