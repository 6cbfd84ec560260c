// The operations every object shares: size and position, Move, Visible, Text, Enabled,
// Exists, Destroy, Copy, and what they do without a window.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/controls/edit_box.h"
#include "gui/controls/push_button.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"
#include "support/gbk.h"
#include "support/heap_census.h"

namespace {

class CommonOperationsTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_NE(window->Create({.left = 100, .top = 120, .width = 300, .height = 405, .show = 0}), 0);
        hwnd = AsWindow(window->handle);
    }

    TestObject<Window> window;
    HWND hwnd = nullptr;
};

TEST_F(CommonOperationsTest, TopLevelSizeIncludesTheFrameAndPositionIsOnScreen)
{
    window->width = window->height = window->left = window->top = -7;
    EXPECT_EQ(window->Width(), 300);
    EXPECT_EQ(window->Height(), 405);
    EXPECT_EQ(window->Left(), 100);
    EXPECT_EQ(window->Top(), 120);
    EXPECT_EQ(window->width, 300);
    EXPECT_EQ(window->height, 405);
    EXPECT_EQ(window->left, 100);
    EXPECT_EQ(window->top, 120);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_LT(client.bottom, 405) << "the height counts the caption";
}

TEST_F(CommonOperationsTest, ChildPositionIsItsClientAreaInsideTheBorderAndEdge)
{
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(window->handle, {}, 5, 5, 60, 24), 0);
    const int edgeX = GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXBORDER);
    const int edgeY = GetSystemMetrics(SM_CYEDGE) + GetSystemMetrics(SM_CYBORDER);
    EXPECT_EQ(edit->Left(), 5 + edgeX);
    EXPECT_EQ(edit->Top(), 5 + edgeY);
    EXPECT_EQ(edit->Width(), 60);
    EXPECT_EQ(edit->Height(), 24);

    TestObject<PushButton> push;
    ASSERT_NE(push->Create(window->handle, {}, 7, 9), 0);
    EXPECT_EQ(push->Left(), 7) << "a button has no border of its own";
    EXPECT_EQ(push->Top(), 9);
}

TEST_F(CommonOperationsTest, MoveTakesOmittedValuesFromTheFields)
{
    // The user has moved the window since; Move with only left keeps the stored top and size.
    MoveWindow(hwnd, 200, 220, 320, 200, TRUE);
    window->Move(10);
    RECT rect = WindowRectOf(hwnd);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 120);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 405);

    window->Move({}, {}, 250, 200);
    rect = WindowRectOf(hwnd);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right - rect.left, 250);
    EXPECT_EQ(rect.bottom - rect.top, 200);
    EXPECT_EQ(window->width, 250);
}

TEST_F(CommonOperationsTest, VisibleSetsQueriesAndAnswersTheFlag)
{
    EXPECT_EQ(window->Visible(), 0);
    EXPECT_EQ(window->Visible(true), 1);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(window->Visible(), 1);
    EXPECT_EQ(window->visible, 1);
    EXPECT_EQ(window->Visible(false), 0);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(window->Visible(), 0);
    EXPECT_EQ(window->visible, 0);

    window->visible = 1;
    EXPECT_EQ(window->Visible(), 0) << "the query reads the window, not the field";
}

TEST_F(CommonOperationsTest, TextSetsAndReturnsNewTexts)
{
    const char* abc = "abc";
    const int before = LiveHeapBlocks();
    {
        OwnedText echoed = window->Text(abc);
        EXPECT_STREQ(echoed.get(), "abc");
        EXPECT_NE(echoed.get(), abc);
        OwnedText read = window->Text();
        EXPECT_STREQ(read.get(), "abc");
        EXPECT_NE(read.get(), echoed.get());
    }
    EXPECT_EQ(LiveHeapBlocks(), before) << "the caller's texts are all it owns";

    const std::string title = Gbk(u8"Tovira --  专业起名工具");
    window->Text(title.c_str());
    EXPECT_EQ(WindowTextOf(hwnd), title);
    EXPECT_STREQ(window->Text().get(), title.c_str());
}

TEST_F(CommonOperationsTest, AnEmptyTextClearsTheWindowsText)
{
    window->Text("something");
    struct Case {
        const char* name;
        const char* value;
    };
    static const Case cases[] = {{"empty", ""}, {"null", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Text("something");
        OwnedText echoed = window->Text(c.value);
        EXPECT_EQ(echoed.length(), 0);
        EXPECT_EQ(WindowTextOf(hwnd), "");
        EXPECT_EQ(window->Text().get(), nullptr) << "an empty window text reads as the empty text";
    }
}

TEST_F(CommonOperationsTest, EnabledTrueEnablesAndFalseDisables)
{
    struct Case {
        int32_t value;
        int32_t enabled;
    };
    static const Case cases[] = {{0, 0}, {1, 1}, {0, 0}, {5, 1}, {-1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Enabled(" << c.value << ")");
        EXPECT_EQ(window->Enabled(c.value), c.enabled);
        EXPECT_EQ(IsWindowEnabled(hwnd) != 0, c.enabled == 1);
        EXPECT_EQ(window->Enabled(), c.enabled);
    }
}

TEST_F(CommonOperationsTest, ExistsFollowsTheWindow)
{
    EXPECT_EQ(window->Exists(), 1);
    EXPECT_EQ(window->Handle(), HandleValue(hwnd));
    DestroyWindow(hwnd);
    EXPECT_EQ(window->Exists(), 0);
    EXPECT_EQ(window->Handle(), HandleValue(hwnd)) << "the field keeps the old handle until Destroy";
}

TEST_F(CommonOperationsTest, DestroyClearsTheCommonFieldsAndKeepsTheWindow)
{
    TestObject<PushButton> push;
    ASSERT_NE(push->Create(window->handle, {}, 3, 4, 50, 20), 0);
    const int32_t handle = push->handle;
    push->Destroy();
    EXPECT_EQ(push->Handle(), 0);
    EXPECT_EQ(push->left, 0);
    EXPECT_EQ(push->top, 0);
    EXPECT_EQ(push->width, 0);
    EXPECT_EQ(push->height, 0);
    EXPECT_EQ(push->id, 0);
    EXPECT_EQ(push->visible, 1) << "visible stays";
    EXPECT_EQ(push->assignedId, 2) << "the class's own fields stay";
    EXPECT_TRUE(IsWindow(AsWindow(handle)));
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 2)->handle, handle) << "the registry is not touched";
}

TEST_F(CommonOperationsTest, ACopySharesTheWindowAndTheEntry)
{
    TestObject<PushButton> push;
    ASSERT_NE(push->Create(window->handle), 0);
    PushButton* copy = push->Copy();
    ASSERT_NE(copy, push.get());
    EXPECT_EQ(copy->operations, push->operations);
    EXPECT_EQ(copy->Handle(), push->handle);
    EXPECT_EQ(copy->id, push->id);
    EXPECT_EQ(copy->assignedId, push->assignedId);
    EXPECT_EQ(copy->width, push->width);

    copy->OnClick(RecorderOf(Field::Click));
    SendMessageA(AsWindow(push->handle), BM_CLICK, 0, 0);
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});
    copy->Destroy();
    ReleaseObject(copy);

    Window* windowCopy = window->Copy();
    EXPECT_EQ(windowCopy->defaultStyle, window->defaultStyle);
    EXPECT_EQ(windowCopy->Width(), 300);
    windowCopy->Destroy();
    ReleaseObject(windowCopy);
}

TEST_F(CommonOperationsTest, WithoutAWindowEverythingActsOnHandleZero)
{
    TestObject<EditBox> edit;
    edit->width = edit->height = edit->left = edit->top = 9;
    EXPECT_EQ(edit->Handle(), 0);
    EXPECT_EQ(edit->Exists(), 0);
    EXPECT_EQ(edit->Visible(), 0);
    EXPECT_EQ(edit->Enabled(), 0);
    EXPECT_EQ(edit->Text().get(), nullptr);
    EXPECT_EQ(edit->Content().get(), nullptr);
    EXPECT_EQ(edit->Width(), 0);
    EXPECT_EQ(edit->Height(), 0);
    EXPECT_EQ(edit->Left(), 0);
    EXPECT_EQ(edit->Top(), 0);
    EXPECT_EQ(edit->width, 0);
    EXPECT_EQ(edit->height, 0);
    EXPECT_EQ(edit->left, 0);
    EXPECT_EQ(edit->top, 0);

    EXPECT_EQ(edit->Visible(true), 1);
    EXPECT_EQ(edit->visible, 1);
    EXPECT_STREQ(edit->Text("x").get(), "x");
    edit->Move(1, 2, 3, 4);
    EXPECT_EQ(edit->left, 1);
    EXPECT_EQ(edit->height, 4);
    edit->AppendText("more");
    edit->SetReadOnly(1);
    edit->OnLeftDown(RecorderOf(Field::LeftDown));
    edit->OnContentChanged(RecorderOf(Field::ContentChanged));
    EXPECT_EQ(RegistryCount(ControlRegistry), 1);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 1)->leftDown, nullptr);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 1)->contentChanged, nullptr);
    EXPECT_EQ(WindowTextOf(hwnd), Gbk(u8"我的窗口")) << "nothing reached another window";
}

}  // namespace
