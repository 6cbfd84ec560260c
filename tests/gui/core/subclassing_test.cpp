// A negative parent: the framework hooks a window it did not create, once, and withholds from
// it only the notifications of its own controls.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/controls/edit_box.h"
#include "gui/controls/push_button.h"
#include "gui/core/subclassing.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"

namespace {

class SubclassingTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        plain = CreatePlainWindow();
        ASSERT_NE(plain, nullptr);
        // Read as the subclassing reads it: for this ANSI window the W form gives a handle that
        // CallWindowProcW converts the messages through.
        ownProcedure = GetWindowLongW(plain, GWL_WNDPROC);
    }

    HWND plain = nullptr;
    LONG ownProcedure = 0;
};

bool Contains(const std::vector<PlainMessage>& log, UINT message)
{
    for (const PlainMessage& m : log) {
        if (m.message == message) return true;
    }
    return false;
}

TEST_F(SubclassingTest, ANegativeParentIsTheParentAndIsSubclassedOnce)
{
    TestObject<PushButton> first;
    TestObject<EditBox> second;
    const int32_t handle = first->Create(-HandleValue(plain));
    ASSERT_NE(handle, 0);
    EXPECT_EQ(GetParent(AsWindow(handle)), plain);
    EXPECT_EQ(GetWindowLongW(plain, GWL_WNDPROC), HandleValue(reinterpret_cast<const void*>(&SubclassProcedure)));
    ASSERT_EQ(ArrayElementCount(SubclassRegistry), 1);
    const SubclassEntry* entry = ArrayElementAt<SubclassEntry*>(SubclassRegistry, 1);
    EXPECT_EQ(entry->handle, HandleValue(plain));
    EXPECT_EQ(entry->previousProcedure, ownProcedure);

    ASSERT_NE(second->Create(-HandleValue(plain)), 0);
    EXPECT_EQ(ArrayElementCount(SubclassRegistry), 1) << "subclassed again";
}

TEST_F(SubclassingTest, APositiveParentIsNotSubclassed)
{
    TestObject<PushButton> push;
    ASSERT_NE(push->Create(HandleValue(plain)), 0);
    EXPECT_EQ(ArrayElementCount(SubclassRegistry), 0);
    EXPECT_EQ(GetWindowLongW(plain, GWL_WNDPROC), ownProcedure);
}

TEST_F(SubclassingTest, AFailedCreateSubclassesNothing)
{
    TestObject<PushButton> push;
    EXPECT_EQ(push->Create(-HandleValue(plain), {}, {}, {}, {}, {}, 7), 0);
    EXPECT_EQ(ArrayElementCount(SubclassRegistry), 0);
    EXPECT_EQ(GetWindowLongW(plain, GWL_WNDPROC), ownProcedure);
}

TEST_F(SubclassingTest, ControlNotificationsRunHandlersAndNeverReachTheParent)
{
    TestObject<PushButton> push;
    ASSERT_NE(push->Create(-HandleValue(plain)), 0);
    push->OnClick(RecorderOf(Field::Click));
    PlainLog().clear();

    SendMessageA(AsWindow(push->handle), BM_CLICK, 0, 0);
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});
    EXPECT_FALSE(Contains(PlainLog(), WM_COMMAND)) << testing::PrintToString(PlainLog());
}

TEST_F(SubclassingTest, TheParentsOtherMessagesReachItUnchanged)
{
    TestObject<PushButton> push;
    ASSERT_NE(push->Create(-HandleValue(plain)), 0);
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Case cases[] = {
        {"own message", WM_USER + 5, 0x1234, 0x5678},
        {"click in the parent", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4)},
        {"key", WM_KEYDOWN, 'A', 1},
        {"menu command", WM_COMMAND, MAKEWPARAM(7, 0), 0},
        {"unlisted control code", WM_COMMAND, MAKEWPARAM(push->assignedId, EN_MAXTEXT),
         static_cast<LPARAM>(push->handle)},
        {"size", WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainLog().clear();
        SendMessageA(plain, c.message, c.wParam, c.lParam);
        ASSERT_FALSE(PlainLog().empty());
        EXPECT_EQ(PlainLog().front(), (PlainMessage{c.message, c.wParam, c.lParam}));
    }
    EXPECT_TRUE(HandlerLog().empty());
}

}  // namespace
