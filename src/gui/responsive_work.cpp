// ResponsiveWork: the message pump between the steps of long work, and what it holds back.
#include "gui/responsive_work.h"

namespace {

ResponsiveWork* running = nullptr;  // the innermost work, or null
HWND runningWindow = nullptr;

bool IsKeyboardInput(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

bool IsMouseInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_MOUSEHOVER ||
           message == WM_MOUSELEAVE || message == WM_NCMOUSEHOVER || message == WM_NCMOUSELEAVE;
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

}  // namespace

ResponsiveWork::ResponsiveWork(HWND window)
    : window_(window), previousCursor_(SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)))), outer_(running)
{
    running = this;
    runningWindow = window;
}

ResponsiveWork::~ResponsiveWork()
{
    KeepResponsive();  // input that came during the last step is dropped too
    running = outer_;
    runningWindow = outer_ ? outer_->window_ : nullptr;
    SetCursor(previousCursor_);
    if (closeAsked_) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (quitSeen_) PostQuitMessage(static_cast<int>(quitCode_));
}

bool ResponsiveWork::KeepResponsive()
{
    MSG message;
    while (!quitSeen_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Absorb(message);
    return !stopAsked_;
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
    } else if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        stopAsked_ = true;
    } else if (!IsKeyboardInput(message.message) && !IsMouseInput(message.message)) {
        DispatchMessageW(&message);
    }
}

bool AnswerDuringWork(HWND window, UINT message, LRESULT& answer)
{
    if (!running) return false;
    if (message == WM_SETCURSOR) {
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
        answer = TRUE;
        return true;
    }
    if (message == WM_CLOSE && window == runningWindow) {
        // Sent rather than posted (another program, the system): the work's windows must stay.
        running->AskToClose();
        answer = 0;
        return true;
    }
    return false;
}
