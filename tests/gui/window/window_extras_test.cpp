// What the framework adds to a main window beside routing: Ctrl+letter shortcuts wherever its
// focus is, the minimum size its procedure answers, and the handler of the session's end.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/controls/edit_box.h"
#include "gui/window/message_loop.h"
#include "gui/window/minimum_window_size.h"
#include "gui/controls/push_button.h"
#include "gui/window/session_end.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"

namespace {

int runs;
void CountRun() { ++runs; }

class WindowExtrasTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        runs = 0;
        GetKeyboardState(saved_);
        main_ = AsWindow(window_->Create({.width = 400, .height = 300, .show = 0}));
        ASSERT_NE(main_, nullptr);
        edit_->Create(HandleValue(main_), {}, 5, 5, 100, 100, EditMultiLine);
        button_->Create(HandleValue(main_), "button", 120, 5, 60, 24);
        SetControlShortcut('S', &CountRun);
    }
    void TearDown() override
    {
        SetKeyboardState(saved_);
        FrameworkTest::TearDown();
    }

    // The thread's key state as GetKeyState reads it: these keys down, the rest up.
    void Hold(std::initializer_list<int> keys)
    {
        BYTE state[256] = {};
        for (int key : keys) state[key] = 0x80;
        SetKeyboardState(state);
    }

    BYTE saved_[256] = {};
    TestObject<Window> window_;
    TestObject<EditBox> edit_;
    TestObject<PushButton> button_;
    HWND main_ = nullptr;
};

TEST_F(WindowExtrasTest, CtrlAndTheKeyRunTheHandlerOncePerPressAnywhereInTheMainWindow)
{
    HWND other = CreatePlainWindow();
    struct Case {
        const char* what;
        HWND target;
        std::initializer_list<int> held;
        WPARAM key;
        LPARAM lParam;
        bool handled;
        int runs;
    };
    const Case cases[] = {
        {"in the list", AsWindow(edit_->handle), {VK_CONTROL}, 'S', 1, true, 1},
        {"on a button", AsWindow(button_->handle), {VK_CONTROL}, 'S', 1, true, 1},
        {"on the window itself", main_, {VK_CONTROL}, 'S', 1, true, 1},
        {"a key held down repeats", AsWindow(edit_->handle), {VK_CONTROL}, 'S', 1 | (1 << 30), true, 0},
        {"without Ctrl", AsWindow(edit_->handle), {}, 'S', 1, false, 0},
        {"with Shift too", AsWindow(edit_->handle), {VK_CONTROL, VK_SHIFT}, 'S', 1, false, 0},
        {"with Alt too", AsWindow(edit_->handle), {VK_CONTROL, VK_MENU}, 'S', 1, false, 0},
        {"another letter", AsWindow(edit_->handle), {VK_CONTROL}, 'D', 1, false, 0},
        {"another top-level window", other, {VK_CONTROL}, 'S', 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runs = 0;
        Hold(c.held);
        MSG message{c.target, WM_KEYDOWN, c.key, c.lParam, 0, {}};
        EXPECT_EQ(RunControlShortcut(message), c.handled);
        EXPECT_EQ(runs, c.runs);
        MSG up{c.target, WM_KEYUP, c.key, c.lParam, 0, {}};
        EXPECT_FALSE(RunControlShortcut(up));
    }
    DestroyWindow(other);
}

// Through the real loop: the shortcut runs, and the key never reaches the box.
TEST_F(WindowExtrasTest, TheMessageLoopRunsTheShortcutInsteadOfDispatchingTheKey)
{
    HWND box = AsWindow(edit_->handle);
    SetWindowTextA(box, "text");
    Hold({VK_CONTROL});
    PostMessageA(box, WM_KEYDOWN, 'S', 1);
    PostMessageA(box, WM_CHAR, 'x', 1);  // a key that does reach it, to show the box is listening
    PostQuitMessage(0);
    RunMessageLoop();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(WindowTextOf(box), "xtext");
}

TEST_F(WindowExtrasTest, ARemovedShortcutIsAnOrdinaryKeyAgain)
{
    SetControlShortcut('S', nullptr);
    Hold({VK_CONTROL});
    MSG message{AsWindow(edit_->handle), WM_KEYDOWN, 'S', 1, 0, {}};
    EXPECT_FALSE(RunControlShortcut(message));
    EXPECT_EQ(runs, 0);
}

// The system sends WM_GETMINMAXINFO before sizing: both the answer itself and a sizing below it.
TEST_F(WindowExtrasTest, TheMinimumSizeHoldsForSizingByProgramAndIsAnsweredOnlyForItsWindow)
{
    SetMinimumWindowSize(main_, 300, 250);
    MINMAXINFO limits{};
    limits.ptMinTrackSize = {1, 1};
    SendMessageA(main_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 300);
    EXPECT_EQ(limits.ptMinTrackSize.y, 250);
    SetWindowPos(main_, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r = WindowRectOf(main_);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 250);
    SetWindowPos(main_, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    r = WindowRectOf(main_);
    EXPECT_EQ(r.right - r.left, 500);
    EXPECT_EQ(r.bottom - r.top, 400);

    TestObject<Window> second;
    HWND other = AsWindow(second->Create({.width = 200, .height = 150, .show = 0}));
    SetWindowPos(other, nullptr, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    r = WindowRectOf(other);
    EXPECT_EQ(r.right - r.left, 120) << "another window keeps the system's minimum";
}

// Windows may end the process once WM_ENDSESSION returns: the handler runs then, only then and
// only for its window; a session that goes on (wParam FALSE) runs nothing.
TEST_F(WindowExtrasTest, TheSessionEndHandlerRunsWhenTheSessionEnds)
{
    OnSessionEnd(main_, &CountRun);
    TestObject<Window> second;
    HWND other = AsWindow(second->Create({.width = 200, .height = 150, .show = 0}));
    struct Case {
        const char* what;
        HWND window;
        UINT message;
        WPARAM wParam;
        int runs;
    };
    const Case cases[] = {
        {"the session ends", main_, WM_ENDSESSION, TRUE, 1},
        {"the session goes on", main_, WM_ENDSESSION, FALSE, 0},
        {"only asked whether it may end", main_, WM_QUERYENDSESSION, 0, 0},
        {"another window's session end", other, WM_ENDSESSION, TRUE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runs = 0;
        SendMessageW(c.window, c.message, c.wParam, 0);
        EXPECT_EQ(runs, c.runs);
    }
    OnSessionEnd(main_, nullptr);
    runs = 0;
    SendMessageW(main_, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(runs, 0) << "a removed handler";
}

}  // namespace
