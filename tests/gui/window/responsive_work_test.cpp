// The pump of long work: every kind of input that can be posted under Wine is dropped, while
// posted messages, timers and messages sent from another thread are handled; an exception a
// handler leaves pending leaves the pump right after that dispatch.
#include "gui/window/responsive_work.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"

namespace {

std::vector<UINT> received;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_KEYFIRST || message == WM_GESTURE || message == WM_TIMER) received.push_back(message);
    if (message == WM_APP + 9) KeepPendingException(std::make_exception_ptr(std::runtime_error("handler failed")));
    return DefWindowProcA(window, message, wParam, lParam);
}

// A top-level window of its own class that records the messages it is given.
class RecordingWindow {
public:
    RecordingWindow()
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &RecordingProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "ToviraRecordingWindow";
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, "ToviraRecordingWindow", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~RecordingWindow() { DestroyWindow(window_); }
    HWND handle() const { return window_; }

private:
    HWND window_;
};

void PumpAll()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

struct Input {
    const char* name;
    UINT message;
};

// Numbers as winuser.h gives them for Windows 8 and later.
const Input inputs[] = {
    {"WM_MOUSEWHEEL", WM_MOUSEWHEEL},
    {"WM_MOUSEHWHEEL", 0x020E},
    {"WM_LBUTTONDOWN", WM_LBUTTONDOWN},
    {"WM_POINTERDOWN", 0x0246},
    {"WM_POINTERUPDATE", 0x0245},
    {"WM_POINTERUP", 0x0247},
    {"WM_POINTERWHEEL", 0x024E},
    {"WM_NCPOINTERDOWN", 0x0242},
    {"WM_TOUCH", 0x0240},
    {"WM_GESTURE", WM_GESTURE},
    {"WM_IME_STARTCOMPOSITION", WM_IME_STARTCOMPOSITION},
    {"WM_IME_COMPOSITION", WM_IME_COMPOSITION},
    {"WM_IME_ENDCOMPOSITION", WM_IME_ENDCOMPOSITION},
    {"WM_IME_CHAR", WM_IME_CHAR},
    {"WM_IME_KEYDOWN", WM_IME_KEYDOWN},
    {"WM_CHAR an IME posts", WM_CHAR},
    {"WM_KEYDOWN", WM_KEYDOWN},
};

TEST(ResponsiveWork, DropsEveryKindOfInputAndHandlesTheRest)
{
    RecordingWindow window;
    ASSERT_NE(window.handle(), nullptr);
    std::vector<UINT> posted;
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        if (!PostMessageA(window.handle(), input.message, 'x', 0)) {
            ADD_FAILURE() << "the system would not post it (error " << GetLastError() << ")";
            continue;
        }
        posted.push_back(input.message);
    }
    // Without work the window is given them all: they did reach the queue (and DefWindowProc
    // turns the IME's characters and keys into WM_CHAR and WM_KEYDOWN as well).
    received.clear();
    PumpAll();
    for (UINT message : posted)
        EXPECT_NE(std::find(received.begin(), received.end(), message), received.end()) << message;

    for (const Input& input : inputs) PostMessageA(window.handle(), input.message, 'x', 0);
    PostMessageA(window.handle(), WM_APP, 0, 0);
    SetTimer(window.handle(), 1, USER_TIMER_MINIMUM, nullptr);
    Sleep(50);
    received.clear();
    {
        ResponsiveWork work(window.handle());
        // Sent from another thread: handled inside the pump.
        std::thread sender([&] { SendMessageA(window.handle(), WM_APP + 1, 0, 0); });
        for (DWORD started = GetTickCount(); GetTickCount() - started < 2000 && received.size() < 3;) {
            EXPECT_TRUE(work.KeepResponsive());
            Sleep(5);
        }
        sender.join();
    }
    KillTimer(window.handle(), 1);
    std::vector<UINT> handled(received.begin(), received.end());
    std::sort(handled.begin(), handled.end());
    handled.erase(std::unique(handled.begin(), handled.end()), handled.end());
    EXPECT_EQ(handled, (std::vector<UINT>{WM_TIMER, WM_APP, WM_APP + 1}));
}

// A handler that leaves an exception pending ends the work at once: the exception leaves
// KeepResponsive after that dispatch, before the next message is taken.
TEST(ResponsiveWork, APendingExceptionLeavesRightAfterItsDispatch)
{
    RecordingWindow window;
    PostMessageA(window.handle(), WM_APP + 9, 0, 0);
    PostMessageA(window.handle(), WM_APP + 2, 0, 0);
    received.clear();
    {
        ResponsiveWork work(window.handle());
        EXPECT_THROW(work.KeepResponsive(), std::runtime_error);
        MSG message;
        EXPECT_TRUE(PeekMessageA(&message, window.handle(), WM_APP + 2, WM_APP + 2, PM_NOREMOVE)) << "not taken yet";
    }
    RethrowPendingException();  // nothing else was left pending
}

}  // namespace
