// Registry numbers, handler attachment and the registries' life.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/controls/edit_box.h"
#include "gui/controls/label.h"
#include "gui/controls/push_button.h"
#include "gui/controls/radio_button.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"
#include "support/heap_census.h"

namespace {

using RegistrationTest = FrameworkTest;

TEST_F(RegistrationTest, IdsCountUpOnePerSuccessfulCreateAndFailuresConsumeNone)
{
    TestObject<Window> window;
    TestObject<EditBox> list;
    TestObject<EditBox> badEdit;
    TestObject<Label> badLabel;
    TestObject<PushButton> badPush;
    TestObject<Label> label;
    TestObject<RadioButton> radio;
    TestObject<PushButton> push;

    ASSERT_NE(window->Create({.show = 0}), 0);
    const int32_t parent = window->handle;
    ASSERT_NE(list->Create(parent, {}, 5, 5, 215, 305, EditMultiLine), 0);
    EXPECT_EQ(badEdit->Create(parent, {}, {}, {}, {}, {}, 34), 0);
    EXPECT_EQ(badLabel->Create(parent, {}, {}, {}, {}, {}, 19), 0);
    EXPECT_EQ(badPush->Create(parent, {}, {}, {}, {}, {}, 2), 0);
    ASSERT_NE(label->Create(parent), 0);
    ASSERT_NE(radio->Create(parent), 0);
    ASSERT_NE(push->Create(parent), 0);

    struct Case {
        const char* name;
        ControlObject* object;
        int32_t assignedId;
        int32_t id;
    };
    const Case cases[] = {
        {"window", window.get(), window->assignedId, 1},
        {"list", list.get(), list->assignedId, 2},
        {"failed edit box", badEdit.get(), badEdit->assignedId, 0},
        {"failed label", badLabel.get(), badLabel->assignedId, 0},
        {"failed push button", badPush.get(), badPush->assignedId, 0},
        {"label", label.get(), label->assignedId, 3},
        {"radio", radio.get(), radio->assignedId, 4},
        {"push", push.get(), push->assignedId, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object->id, c.id);
        if (c.id == 0) {
            EXPECT_EQ(c.assignedId, 3) << "a failed Create keeps the id it took";
            EXPECT_EQ(c.object->handle, 0);
            continue;
        }
        EXPECT_EQ(c.assignedId, c.id);
        const RegistryEntry* entry = RegistryEntryAt(ControlRegistry, c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->handle, c.object->handle);
        EXPECT_EQ(FindEntryByHandle(c.object->handle), c.id);
        if (c.object != window.get()) {
            EXPECT_EQ(entry->id, c.id);
            EXPECT_EQ(GetDlgCtrlID(AsWindow(c.object->handle)), c.id) << "the id is the child-window identifier";
        }
    }
    EXPECT_EQ(RegistryCount(ControlRegistry), 5);
    EXPECT_EQ(ChildWindowCount(AsWindow(parent)), 4);
    EXPECT_EQ(FindEntryByHandle(0x12345), 0);
}

TEST_F(RegistrationTest, ASecondCreateMakesAnotherWindowAndEntry)
{
    TestObject<Window> window;
    TestObject<PushButton> push;
    ASSERT_NE(window->Create({.show = 0}), 0);
    const int32_t first = push->Create(window->handle);
    push->OnClick(RecorderOf(Field::Click));
    const int32_t second = push->Create(window->handle);
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(push->id, 3);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 2)->handle, first);

    SendMessageA(AsWindow(second), BM_CLICK, 0, 0);
    EXPECT_TRUE(HandlerLog().empty()) << "the handler stays with the earlier entry";
    SendMessageA(AsWindow(first), BM_CLICK, 0, 0);
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});
}

class AttachmentTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_NE(window->Create({.show = 0}), 0);
    }

    TestObject<Window> window;
};

TEST_F(AttachmentTest, AttachingBeforeCreateDoesNothing)
{
    TestObject<PushButton> push;
    TestObject<EditBox> edit;
    push->OnClick(RecorderOf(Field::Click));
    push->OnLeftDown(RecorderOf(Field::LeftDown));
    edit->OnContentChanged(RecorderOf(Field::ContentChanged));
    EXPECT_EQ(RegistryCount(ControlRegistry), 1);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 1)->click, nullptr);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 1)->leftDown, nullptr) << "id 0 names no entry";

    ASSERT_NE(push->Create(window->handle), 0);
    ASSERT_NE(edit->Create(window->handle), 0);
    SendMessageA(AsWindow(push->handle), BM_CLICK, 0, 0);
    edit->Content("changed");
    EXPECT_TRUE(HandlerLog().empty());
}

TEST_F(AttachmentTest, AttachingTwiceKeepsTheSecondAndZeroRemoves)
{
    TestObject<PushButton> push;
    ASSERT_NE(push->Create(window->handle), 0);
    HWND button = AsWindow(push->handle);
    push->OnClick(RecorderOf(Field::LeftDown));
    push->OnClick(RecorderOf(Field::Click));
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});

    HandlerLog().clear();
    push->OnClick(nullptr);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(HandlerLog().empty());
}

// Each attach operation fills its own field of the entry and no other.
TEST_F(AttachmentTest, EachAttachOperationFillsItsField)
{
    TestObject<EditBox> edit;
    TestObject<RadioButton> radio;
    ASSERT_NE(edit->Create(window->handle), 0);
    ASSERT_NE(radio->Create(window->handle), 0);
    struct Case {
        const char* name;
        void (*attach)(ControlObject& object, Handler handler);
        ControlObject* object;
        Field field;
    };
    const Case cases[] = {
        {"OnLeftDown", [](ControlObject& o, Handler h) { o.OnLeftDown(h); }, window.get(), Field::LeftDown},
        {"OnLeftUp", [](ControlObject& o, Handler h) { o.OnLeftUp(h); }, window.get(), Field::LeftUp},
        {"OnDoubleClick", [](ControlObject& o, Handler h) { o.OnDoubleClick(h); }, window.get(), Field::DoubleClick},
        {"OnRightDown", [](ControlObject& o, Handler h) { o.OnRightDown(h); }, window.get(), Field::RightDown},
        {"OnRightUp", [](ControlObject& o, Handler h) { o.OnRightUp(h); }, window.get(), Field::RightUp},
        {"OnSpareA", [](ControlObject& o, Handler h) { o.OnSpareA(h); }, window.get(), Field::SpareA},
        {"OnGotFocus", [](ControlObject& o, Handler h) { o.OnGotFocus(h); }, edit.get(), Field::GotFocus},
        {"OnLostFocus", [](ControlObject& o, Handler h) { o.OnLostFocus(h); }, edit.get(), Field::LostFocus},
        {"OnKey", [](ControlObject& o, Handler h) { o.OnKey(h); }, window.get(), Field::Key},
        {"OnKeyUp", [](ControlObject& o, Handler h) { o.OnKeyUp(h); }, window.get(), Field::KeyUp},
        {"Window.OnResized", [](ControlObject& o, Handler h) { static_cast<Window&>(o).OnResized(h); }, window.get(),
         Field::Resized},
        {"Window.OnDestroyed", [](ControlObject& o, Handler h) { static_cast<Window&>(o).OnDestroyed(h); },
         window.get(), Field::Destroyed},
        {"EditBox.OnContentChanged", [](ControlObject& o, Handler h) { static_cast<EditBox&>(o).OnContentChanged(h); },
         edit.get(), Field::ContentChanged},
        {"RadioButton.OnClick", [](ControlObject& o, Handler h) { static_cast<RadioButton&>(o).OnClick(h); },
         radio.get(), Field::Click},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegistryEntry& entry = *RegistryEntryAt(ControlRegistry, c.object->id);
        const RegistryEntry before = entry;
        c.attach(*c.object, RecorderOf(c.field));
        for (Field field : AllFields) {
            SCOPED_TRACE(FieldName(field));
            EXPECT_EQ(entry.*MemberOf(field), field == c.field ? RecorderOf(c.field) : before.*MemberOf(field));
        }
        c.attach(*c.object, nullptr);
        EXPECT_EQ(entry.*MemberOf(c.field), nullptr);
    }
}

TEST(Registries, FreeingReleasesEveryBlock)
{
    const int before = LiveHeapBlocks();
    CreateRegistries();
    RegisterEntry(3, 0x1234, true);
    ResizeRecordArray(CommandRegistry, 2, sizeof(RegistryEntry));
    ResizeInlineArray(AutoSizeList, 2, sizeof(int32_t));
    RegisteredClassName = CopyText("MyWindow");
    EXPECT_EQ(RegistryCount(ControlRegistry), 3);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 3)->handle, 0x1234);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 3)->id, 3);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 2)->handle, 0) << "added entries start empty";
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 4), nullptr);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 0), nullptr);
    FreeRegistries();
    EXPECT_EQ(LiveHeapBlocks(), before);
    EXPECT_EQ(ControlRegistry, nullptr);
    EXPECT_EQ(RegisteredClassName, nullptr);
}

TEST(Registries, RegistrationNeverShrinksTheRegistry)
{
    CreateRegistries();
    RegisterEntry(3, 0x3000, true);
    RegistryEntry* third = RegistryEntryAt(ControlRegistry, 3);
    RegisterEntry(2, 0x2000, true);
    EXPECT_EQ(RegistryCount(ControlRegistry), 3);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, 3), third);
    EXPECT_EQ(third->handle, 0x3000);
    FreeRegistries();
}

}  // namespace
