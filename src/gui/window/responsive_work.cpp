// ResponsiveWork: the message pump between the steps of long work, and what it holds back.
#include "gui/window/responsive_work.h"

#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"

namespace {

ResponsiveWork* running = nullptr;  // the innermost work, or null
HWND runningWindow = nullptr;

// The message numbers of input, as winuser.h gives them for Windows 8 and later (this build
// targets 7, where the headers leave the pointer messages out).
constexpr UINT FirstPointerInput = 0x0241;  // WM_NCPOINTERUPDATE
constexpr UINT LastPointerInput = 0x0253;   // WM_POINTERROUTEDRELEASED
constexpr UINT TouchInput = 0x0240;         // WM_TOUCH
constexpr UINT GestureInput = 0x0119;       // WM_GESTURE
constexpr UINT MouseHorizontalWheel = 0x020E;  // WM_MOUSEHWHEEL

bool IsKeyboardInput(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

bool IsMouseInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSEWHEEL ||
           message == MouseHorizontalWheel || (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) ||
           message == WM_MOUSEHOVER || message == WM_MOUSELEAVE || message == WM_NCMOUSEHOVER ||
           message == WM_NCMOUSELEAVE;
}

bool IsPointerOrTouchInput(UINT message)
{
    return (message >= FirstPointerInput && message <= LastPointerInput) || message == TouchInput ||
           message == GestureInput;
}

// Composition and its result: what an IME sends the window, beside the WM_CHAR it also posts
// (a key message, dropped with the keys).
bool IsImeInput(UINT message)
{
    return (message >= WM_IME_STARTCOMPOSITION && message <= WM_IME_COMPOSITION) ||
           (message >= WM_IME_SETCONTEXT && message <= WM_IME_KEYUP);
}

// What a person does to close the window: alt+F4, the caption's close box, the system menu's
// close (posted by the window system), or a posted WM_CLOSE.
bool IsCloseRequest(const MSG& message)
{
    switch (message.message) {
    case WM_SYSKEYDOWN: return message.wParam == VK_F4;
    case WM_NCLBUTTONDOWN: return message.wParam == HTCLOSE;
    case WM_SYSCOMMAND: return (message.wParam & 0xFFF0) == SC_CLOSE;
    case WM_CLOSE: return true;
    default: return false;
    }
}

bool IsDroppedInput(UINT message)
{
    return IsKeyboardInput(message) || IsMouseInput(message) || IsPointerOrTouchInput(message) || IsImeInput(message);
}

}  // namespace

ResponsiveWork::ResponsiveWork(HWND window)
    : window_(window), previousCursor_(SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)))), outer_(running)
{
    running = this;
    runningWindow = window;
}

ResponsiveWork::~ResponsiveWork()
{
    Pump(false);  // input that came during the last step is dropped too; an exception stays pending
    running = outer_;
    runningWindow = outer_ ? outer_->window_ : nullptr;
    SetCursor(previousCursor_);
    if (closeAsked_) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (quitSeen_) PostQuitMessage(static_cast<int>(quitCode_));
}

bool ResponsiveWork::KeepResponsive()
{
    Pump(true);
    return !stopAsked_;
}

void ResponsiveWork::Pump(bool rethrow)
{
    MSG message;
    while (!quitSeen_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        Absorb(message);
        if (rethrow) RethrowPendingException();
    }
}

void ResponsiveWork::Absorb(const MSG& message)
{
    if (message.message == WM_QUIT) {
        // Left for the message loop, once the work is over.
        quitSeen_ = true;
        quitCode_ = message.wParam;
        stopAsked_ = true;
    } else if (IsCloseRequest(message) && (message.hwnd == window_ || IsChild(window_, message.hwnd))) {
        AskToClose();
    } else if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && message.wParam == VK_ESCAPE) {
        // WM_SYSKEYDOWN when no window has the focus: the system gives the key to the active one.
        stopAsked_ = true;
    } else if (!IsDroppedInput(message.message)) {
        DispatchMessageW(&message);
    }
}

bool AnswerDuringWork(HWND window, UINT message, WPARAM wParam, LRESULT& answer)
{
    if (!running) return false;
    if (message == WM_SETCURSOR) {
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
        answer = TRUE;
        return true;
    }
    if (window != runningWindow) return false;
    switch (message) {
    case WM_CLOSE:
        // Sent rather than posted (another program, the system): the work's windows must stay.
        running->AskToClose();
        answer = 0;
        return true;
    case WM_QUERYENDSESSION:
        // The session may end: the work stops at its next step and the window closes then.
        running->AskToClose();
        answer = TRUE;
        return true;
    case WM_ENDSESSION:
        if (wParam) running->AskToClose();
        answer = 0;
        return true;
    default:
        return false;
    }
}
