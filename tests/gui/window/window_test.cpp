// Window.Create, the class "MyWindow", the main window, the show states and Topmost.
#include <windows.h>

#include <vector>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/window/deferred_call.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"
#include "support/gbk.h"

namespace {

using WindowTest = FrameworkTest;

TEST_F(WindowTest, CreateWithoutArgumentsGivesTheCentredDefaultWindow)
{
    TestObject<Window> window;
    const int32_t handle = window->Create();
    ASSERT_NE(handle, 0);
    HWND hwnd = AsWindow(handle);

    EXPECT_EQ(ClassNameOf(hwnd), "MyWindow");
    EXPECT_STREQ(RegisteredClassName, "MyWindow");
    EXPECT_EQ(WindowTextOf(hwnd), Gbk(u8"我的窗口"));
    RECT rect = WindowRectOf(hwnd);
    EXPECT_EQ(rect.right - rect.left, 380);
    EXPECT_EQ(rect.bottom - rect.top, 250);
    EXPECT_EQ(rect.left, (DesktopWidth() - 380) / 2);
    EXPECT_EQ(rect.top, (DesktopHeight() - 250) / 2);
    if (DesktopWidth() == 1024 && DesktopHeight() == 768) {
        EXPECT_EQ(rect.left, 322);
        EXPECT_EQ(rect.top, 259);
    }
    // Wine adds WS_CAPTION and WS_CLIPSIBLINGS to the style it was given.
    EXPECT_EQ(StyleOf(hwnd) & DefaultWindowStyle, static_cast<DWORD>(DefaultWindowStyle));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(window->shown, 1);
    EXPECT_EQ(MainWindowHandle, handle);
    EXPECT_EQ(window->assignedId, 1);
    EXPECT_EQ(window->id, 1);
    EXPECT_EQ(window->handle, handle);
    EXPECT_EQ(window->width, 380);
    EXPECT_EQ(window->height, 250);
    EXPECT_EQ(window->left, rect.left);
    EXPECT_EQ(window->top, rect.top);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 1)->handle, handle);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 1)->id, 0) << "Window.Create stores no id in its entry";
}

TEST_F(WindowTest, TheClassIsRegisteredWithItsTableValues)
{
    TestObject<Window> window;
    ASSERT_NE(window->Create({.show = 0}), 0);
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetClassInfoExW(AsInstance(ModuleInstance), L"MyWindow", &info));
    EXPECT_TRUE(IsWindowUnicode(AsWindow(window->handle))) << "registered with RegisterClassExW";
    EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
    EXPECT_EQ(info.lpfnWndProc, &WindowProcedure);
    EXPECT_EQ(info.cbClsExtra, 0);
    EXPECT_EQ(info.cbWndExtra, 0);
    EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(reinterpret_cast<intptr_t>(info.hbrBackground), COLOR_BTNFACE + 1);
}

TEST_F(WindowTest, OnlyTheFirstWindowRegistersTheClassAndBecomesMain)
{
    TestObject<Window> first;
    TestObject<Window> second;
    const int32_t firstHandle = first->Create({.show = 0});
    const char* nameAfterFirst = RegisteredClassName;
    const int32_t secondHandle = second->Create({.show = 0});
    ASSERT_NE(secondHandle, 0);
    EXPECT_EQ(RegisteredClassName, nameAfterFirst) << "registered again";
    EXPECT_EQ(MainWindowHandle, firstHandle);
    EXPECT_EQ(second->assignedId, 2);
}

TEST_F(WindowTest, CentringTruncatesTowardZero)
{
    TestObject<Window> window;
    const int32_t width = DesktopWidth() + 101;
    const int32_t height = DesktopHeight() + 101;
    ASSERT_NE(window->Create({.width = width, .height = height, .show = 0}), 0);
    EXPECT_EQ(window->left, -50);
    EXPECT_EQ(window->top, -50);
}

TEST_F(WindowTest, GivenArgumentsAreUsed)
{
    TestObject<Window> window;
    const std::string caption = Gbk(u8"Tovira --  专业起名工具");
    const int32_t handle = window->Create({.caption = caption.c_str(), .left = 100, .top = 120, .width = 300,
                                           .height = 405, .style = WS_OVERLAPPEDWINDOW, .show = 0});
    ASSERT_NE(handle, 0);
    HWND hwnd = AsWindow(handle);
    EXPECT_EQ(WindowTextOf(hwnd), caption);
    RECT rect = WindowRectOf(hwnd);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 120);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(rect.bottom, 525);
    EXPECT_EQ(StyleOf(hwnd) & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
}

Window* createdWindow;
int32_t handleSeenByCreated;
bool visibleInCreated;
int createdRuns;

void RecordCreated()
{
    ++createdRuns;
    handleSeenByCreated = createdWindow->Handle();
    visibleInCreated = IsWindowVisible(AsWindow(createdWindow->Handle()));
}

TEST_F(WindowTest, CreatedHandlerRunsInsideCreateAndSeesTheHandle)
{
    struct Case {
        int32_t show;
        bool visible;
    };
    static const Case cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "show " << c.show);
        TestObject<Window> window;
        createdWindow = window.get();
        createdRuns = 0;
        handleSeenByCreated = 0;
        const int32_t handle = window->Create({.show = c.show, .onCreated = &RecordCreated});
        ASSERT_NE(handle, 0);
        EXPECT_EQ(createdRuns, 1);
        EXPECT_EQ(handleSeenByCreated, handle);
        EXPECT_EQ(visibleInCreated, c.visible);
        EXPECT_EQ(IsWindowVisible(AsWindow(handle)) != 0, c.visible);
        EXPECT_EQ(window->shown, c.visible ? 1 : 0);
        // Sent again, the created message runs the handler again: the entry keeps it.
        SendMessageA(AsWindow(handle), CreatedMessage, 0, 0);
        EXPECT_EQ(createdRuns, 2);
    }
}

void ThrowSeven() { throw 7; }

TEST_F(WindowTest, WhatTheCreatedHandlerThrowsLeavesCreate)
{
    TestObject<Window> window;
    EXPECT_THROW(window->Create({.show = 0, .onCreated = &ThrowSeven}), int);
    EXPECT_TRUE(IsWindow(AsWindow(window->handle)));
    EXPECT_EQ(MainWindowHandle, window->handle);
    EXPECT_NO_THROW(RethrowPendingException()) << "kept twice";
}

TEST_F(WindowTest, CreatedMessageWithoutHandlerRunsNothing)
{
    TestObject<Window> window;
    ASSERT_NE(window->Create({.show = 0}), 0);
    EXPECT_EQ(SendMessageA(AsWindow(window->handle), CreatedMessage, 0, 0), 0);
    EXPECT_TRUE(HandlerLog().empty());
}

TEST_F(WindowTest, ClosingRunsTheDestroyedHandlerAndEndsTheLoopOnlyForTheMainWindow)
{
    TestObject<Window> main;
    TestObject<Window> other;
    ASSERT_NE(main->Create({.show = 0}), 0);
    ASSERT_NE(other->Create({.show = 0}), 0);
    main->OnDestroyed(RecorderOf(Field::Destroyed));
    other->OnDestroyed(RecorderOf(Field::Destroyed));

    SendMessageA(AsWindow(other->handle), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(AsWindow(other->handle)));
    EXPECT_EQ(HandlerLog().size(), 1u);
    EXPECT_FALSE(TakeQuitMessage(nullptr));

    SendMessageA(AsWindow(main->handle), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(AsWindow(main->handle)));
    EXPECT_EQ(HandlerLog().size(), 2u);
    WPARAM code = 99;
    EXPECT_TRUE(TakeQuitMessage(&code));
    EXPECT_EQ(code, 0u);
}

TEST_F(WindowTest, FailedCreateRegistersNothing)
{
    TestObject<Window> window;
    createdRuns = 0;
    createdWindow = window.get();
    // A parent that is no window makes a child window fail.
    const int32_t result = window->Create({.parent = 0x7FFFFF0, .style = WS_CHILD, .onCreated = &RecordCreated});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(RegistryCount(ControlRegistry), 0);
    EXPECT_EQ(MainWindowHandle, 0);
    EXPECT_EQ(window->handle, 0);
    EXPECT_EQ(createdRuns, 0);
}

TEST_F(WindowTest, ShowStates)
{
    struct Case {
        int32_t state;
        bool visible;
        bool iconic;
        bool zoomed;
    };
    static const Case cases[] = {
        {ShowNormal, true, false, false},   {ShowMinimised, true, true, false}, {ShowMaximised, true, false, true},
        {7, true, false, false},            {-1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        TestObject<Window> window;
        ASSERT_NE(window->Create({.show = 0}), 0);
        HWND hwnd = AsWindow(window->handle);
        window->SetShowState(c.state);
        EXPECT_EQ(IsWindowVisible(hwnd) != 0, c.visible);
        EXPECT_EQ(IsIconic(hwnd) != 0, c.iconic);
        EXPECT_EQ(IsZoomed(hwnd) != 0, c.zoomed);
        DestroyWindow(hwnd);
    }
}

TEST_F(WindowTest, ShowCentredMovesAHiddenWindowAndKeepsItHidden)
{
    TestObject<Window> window;
    ASSERT_NE(window->Create({.left = 3, .top = 4, .width = 301, .height = 201, .show = 0}), 0);
    HWND hwnd = AsWindow(window->handle);
    window->SetShowState(ShowCentred);
    RECT rect = WindowRectOf(hwnd);
    EXPECT_EQ(rect.left, (DesktopWidth() - 301) / 2);
    EXPECT_EQ(rect.top, (DesktopHeight() - 201) / 2);
    EXPECT_EQ(rect.right - rect.left, 301);
    EXPECT_FALSE(IsWindowVisible(hwnd));

    window->SetShowState({});
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "an omitted state does nothing";
}

TEST_F(WindowTest, TopmostSetsAndRemovesTheState)
{
    TestObject<Window> window;
    ASSERT_NE(window->Create({.left = 10, .top = 20, .width = 200, .height = 150}), 0);
    HWND hwnd = AsWindow(window->handle);
    EXPECT_EQ(window->Topmost(), 0);

    EXPECT_EQ(window->Topmost(true), 1);
    EXPECT_TRUE(ExtendedStyleOf(hwnd) & WS_EX_TOPMOST);
    EXPECT_EQ(window->Topmost(), 1);
    RECT rect = WindowRectOf(hwnd);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right - rect.left, 200);

    EXPECT_EQ(window->Topmost(false), 1);
    EXPECT_FALSE(ExtendedStyleOf(hwnd) & WS_EX_TOPMOST);
    EXPECT_EQ(window->Topmost(), 0);
}

TEST_F(WindowTest, TopmostWithoutWindowFails)
{
    TestObject<Window> window;
    EXPECT_EQ(window->Topmost(true), 0);
    EXPECT_EQ(window->Topmost(), 0);
}

TEST_F(WindowTest, DestroyClearsTheFieldsButLeavesTheWindow)
{
    TestObject<Window> window;
    ASSERT_NE(window->Create(), 0);
    const int32_t handle = window->handle;
    ASSERT_EQ(window->Topmost(true), 1);
    window->Destroy();
    EXPECT_EQ(window->Handle(), 0);
    EXPECT_EQ(window->shown, 0);
    EXPECT_EQ(window->topmost, 0);
    EXPECT_EQ(window->width, 0);
    EXPECT_EQ(window->id, 0);
    EXPECT_EQ(window->defaultStyle, DefaultWindowStyle);
    EXPECT_EQ(window->assignedId, 1);
    EXPECT_TRUE(IsWindow(AsWindow(handle)));
}

TEST_F(WindowTest, ConstructionMakesNoWindow)
{
    TestObject<Window> window;
    EXPECT_EQ(window->handle, 0);
    EXPECT_EQ(window->id, 0);
    EXPECT_EQ(window->shown, 0);
    EXPECT_EQ(window->topmost, 0);
    EXPECT_EQ(window->defaultStyle, 0x004F0000);
    EXPECT_EQ(RegistryCount(ControlRegistry), 0);
}

TEST_F(WindowTest, DesktopSizeIsTheDesktopRectangle)
{
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(DesktopWidth(), desktop.right);
    EXPECT_EQ(DesktopHeight(), desktop.bottom);
}

// A deferred call runs on the window's thread with the messages, after those queued before it,
// never inside the call that posts it.
std::vector<int> deferredOrder;
void NoteDeferredCall() { deferredOrder.push_back(2); }

TEST_F(WindowTest, ADeferredCallRunsAfterTheMessagesQueuedBeforeIt)
{
    TestObject<Window> window;
    const HWND hwnd = AsWindow(window->Create({.show = 0}));
    ASSERT_NE(hwnd, nullptr);
    PumpMessages();
    deferredOrder.clear();
    const UINT earlier = RegisterWindowMessageW(L"Tovira test: queued before");
    ASSERT_TRUE(PostMessageW(hwnd, earlier, 0, 0));
    ASSERT_TRUE(CallAfterQueuedMessages(hwnd, &NoteDeferredCall));
    EXPECT_TRUE(deferredOrder.empty()) << "ran inside the post";
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == earlier) deferredOrder.push_back(1);
        DispatchMessageW(&message);
    }
    EXPECT_EQ(deferredOrder, (std::vector<int>{1, 2}));
}

}  // namespace
