// The standard controls: defaults, styles per kind, fonts, and their own operations.
#include <windows.h>

#include <cwchar>
#include <string>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/core/control_font.h"
#include "gui/controls/edit_box.h"
#include "gui/controls/label.h"
#include "gui/controls/push_button.h"
#include "gui/controls/radio_button.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"
#include "support/edit_view.h"
#include "support/gbk.h"
#include "support/name_lines.h"
#include "support/window_texts.h"

namespace {

class ControlsTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_NE(window->Create({.left = 100, .top = 100, .width = 400, .height = 300, .show = 0}), 0);
        parent = window->handle;
    }

    TestObject<Window> window;
    int32_t parent = 0;
};

struct Made {
    std::string className;
    std::string caption;
    int width;
    int height;
    DWORD extendedStyle;
};

Made Inspect(int32_t handle)
{
    HWND hwnd = AsWindow(handle);
    RECT rect = WindowRectOf(hwnd);
    return {ClassNameOf(hwnd), WindowTextOf(hwnd), rect.right - rect.left, rect.bottom - rect.top, ExtendedStyleOf(hwnd)};
}

POINT PositionInParent(int32_t handle)
{
    RECT rect = WindowRectOf(AsWindow(handle));
    POINT corner{rect.left, rect.top};
    ScreenToClient(GetParent(AsWindow(handle)), &corner);
    return corner;
}

TEST_F(ControlsTest, CreateWithoutOptionsGivesEachClassItsDefaults)
{
    TestObject<EditBox> edit;
    TestObject<Label> label;
    TestObject<RadioButton> radio;
    TestObject<PushButton> push;
    struct Case {
        const char* name;
        int32_t handle;
        const char* className;
        std::string caption;
        int width;
        int height;
        bool clientEdge;
    };
    const Case cases[] = {
        {"edit box", edit->Create(parent), "Edit", "", 80, 24, true},
        {"label", label->Create(parent), "Static", Gbk(u8"HPX静态控件"), 80, 32, false},
        {"radio button", radio->Create(parent), "Button", Gbk(u8"单选框"), 80, 24, false},
        {"push button", push->Create(parent), "Button", Gbk(u8"按钮"), 80, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.handle, 0);
        Made made = Inspect(c.handle);
        EXPECT_STRCASEEQ(made.className.c_str(), c.className);
        EXPECT_EQ(made.caption, c.caption);
        EXPECT_EQ(made.width, c.width);
        EXPECT_EQ(made.height, c.height);
        EXPECT_EQ((made.extendedStyle & WS_EX_CLIENTEDGE) != 0, c.clientEdge);
        POINT corner = PositionInParent(c.handle);
        EXPECT_EQ(corner.x, 0);
        EXPECT_EQ(corner.y, 0);
        EXPECT_EQ(GetParent(AsWindow(c.handle)), AsWindow(parent));
    }
}

TEST_F(ControlsTest, GivenCaptionAndGeometryAreUsed)
{
    TestObject<PushButton> push;
    const std::string caption = Gbk(u8"生成姓名");
    ASSERT_NE(push->Create(parent, caption.c_str(), 225, 228, 60, 24), 0);
    Made made = Inspect(push->handle);
    EXPECT_EQ(made.caption, caption);
    EXPECT_EQ(made.width, 60);
    EXPECT_EQ(made.height, 24);
    POINT corner = PositionInParent(push->handle);
    EXPECT_EQ(corner.x, 225);
    EXPECT_EQ(corner.y, 228);
    EXPECT_EQ(push->left, 225);
    EXPECT_EQ(push->top, 228);
    EXPECT_EQ(push->width, 60);
    EXPECT_EQ(push->height, 24);
    EXPECT_EQ(push->visible, 1);
}

// The bits each kind sets, and bits it must not carry.
struct KindCase {
    const char* name;
    int32_t (*create)(int32_t parent, int32_t kind);
    int32_t kind;
    DWORD styles;
    DWORD absent;
};

// Creates a control of a kind and gives its object back at once: the window stays.
template <class Control>
int32_t MakeOfKind(int32_t parent, int32_t kind)
{
    TestObject<Control> control;
    return control->Create(parent, {}, {}, {}, {}, {}, kind);
}
constexpr auto MakeEdit = &MakeOfKind<EditBox>;
constexpr auto MakeLabel = &MakeOfKind<Label>;
constexpr auto MakePush = &MakeOfKind<PushButton>;

constexpr DWORD ChildVisible = WS_CHILD | WS_VISIBLE;
// The low word of a static's style is its type, a number rather than bits.
constexpr DWORD StaticType = SS_TYPEMASK;

TEST_F(ControlsTest, EachKindHasItsStyles)
{
    static const KindCase cases[] = {
        {"ButtonNormal", MakePush, ButtonNormal, ChildVisible | WS_TABSTOP | BS_PUSHBUTTON, WS_GROUP | BS_DEFPUSHBUTTON},
        {"ButtonDefault", MakePush, ButtonDefault, ChildVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, WS_GROUP},
        {"LabelCentred", MakeLabel, LabelCentred, ChildVisible | WS_GROUP | SS_CENTER, SS_NOTIFY},
        {"LabelLeft", MakeLabel, LabelLeft, ChildVisible | WS_GROUP | SS_LEFT, SS_NOTIFY},
        {"LabelRight", MakeLabel, LabelRight, ChildVisible | WS_GROUP | SS_RIGHT, SS_NOTIFY},
        {"LabelPicture", MakeLabel, LabelPicture, ChildVisible | SS_BITMAP, WS_GROUP | SS_NOTIFY},
        {"LabelHorizontalLine", MakeLabel, LabelHorizontalLine, ChildVisible | SS_ETCHEDHORZ, WS_GROUP},
        {"LabelVerticalLine", MakeLabel, LabelVerticalLine, ChildVisible | SS_ETCHEDVERT, WS_GROUP},
        {"EditSingleLine", MakeEdit, EditSingleLine,
         ChildVisible | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_WANTRETURN,
         ES_MULTILINE | WS_VSCROLL | WS_GROUP},
        {"EditMultiLine", MakeEdit, EditMultiLine,
         ChildVisible | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL,
         ES_WANTRETURN | WS_GROUP},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t handle = c.create(parent, c.kind);
        ASSERT_NE(handle, 0);
        DWORD style = StyleOf(AsWindow(handle));
        if (c.create == MakeLabel) {
            EXPECT_EQ(style & StaticType, c.styles & StaticType);
            EXPECT_EQ(style & ~StaticType & c.styles, c.styles & ~StaticType);
        } else {
            EXPECT_EQ(style & c.styles, c.styles);
        }
        EXPECT_EQ(style & c.absent, 0u);
    }
}

TEST_F(ControlsTest, DefaultKindsAreSingleLineRightAlignedAndNormal)
{
    TestObject<EditBox> edit;
    TestObject<Label> label;
    TestObject<PushButton> push;
    ASSERT_NE(edit->Create(parent), 0);
    ASSERT_NE(label->Create(parent), 0);
    ASSERT_NE(push->Create(parent), 0);
    EXPECT_TRUE(StyleOf(AsWindow(edit->handle)) & ES_WANTRETURN);
    EXPECT_FALSE(StyleOf(AsWindow(edit->handle)) & ES_MULTILINE);
    EXPECT_EQ(StyleOf(AsWindow(label->handle)) & SS_TYPEMASK, static_cast<DWORD>(SS_RIGHT));
    EXPECT_EQ(StyleOf(AsWindow(push->handle)) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
}

TEST_F(ControlsTest, RadioButtonStyles)
{
    TestObject<RadioButton> radio;
    ASSERT_NE(radio->Create(parent), 0);
    DWORD style = StyleOf(AsWindow(radio->handle));
    const DWORD expected = ChildVisible | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_CENTER | BS_TOP;
    EXPECT_EQ(style & expected, expected);
    EXPECT_EQ(style & BS_VCENTER, static_cast<DWORD>(BS_TOP)) << "BS_TOP, not BS_VCENTER";
    EXPECT_FALSE(style & WS_GROUP);
}

int CALLBACK NoteFontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

int CALLBACK KeepFirstFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM face)
{
    *reinterpret_cast<std::wstring*>(face) = font->lfFaceName;
    return font->lfFaceName[0] == L'@';  // a vertical form: go on to the next
}

std::wstring FirstListedFace()
{
    LOGFONTW any{};
    any.lfCharSet = DEFAULT_CHARSET;
    std::wstring face;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &any, &KeepFirstFace, reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    return face;
}

LOGFONTW FontOf(int32_t handle)
{
    LOGFONTW font{};
    auto object = reinterpret_cast<HGDIOBJ>(SendMessageW(AsWindow(handle), WM_GETFONT, 0, 0));
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(GetObjectW(object, sizeof font, &font), static_cast<int>(sizeof font));
    return font;
}

TEST_F(ControlsTest, EveryControlGetsAFontOfItsOwn)
{
    // The parent's own font must not leak into the controls.
    SendMessageA(AsWindow(parent), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
    TestObject<EditBox> edit;
    TestObject<Label> label;
    TestObject<RadioButton> radio;
    TestObject<PushButton> push;
    const int32_t handles[] = {edit->Create(parent), label->Create(parent), radio->Create(parent), push->Create(parent)};
    // The face by its Chinese name where the system has it (Windows with the Chinese fonts); else
    // the system's message font at the same height. Wine has no face of that name: its font
    // mapper answers with another Chinese font, so there the fallback is what is checked.
    LOGFONTW songTiWanted{};
    songTiWanted.lfCharSet = DEFAULT_CHARSET;
    std::wcscpy(songTiWanted.lfFaceName, L"\u5B8B\u4F53");
    bool songTi = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &songTiWanted, &NoteFontFound, reinterpret_cast<LPARAM>(&songTi), 0);
    ReleaseDC(nullptr, screen);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const LOGFONTW& message = metrics.lfMessageFont;
    std::vector<HGDIOBJ> seen;
    for (int32_t handle : handles) {
        SCOPED_TRACE(ClassNameOf(AsWindow(handle)));
        ASSERT_NE(handle, 0);
        const LOGFONTW font = FontOf(handle);
        EXPECT_EQ(font.lfHeight, 12);
        EXPECT_EQ(font.lfWidth, 0);
        EXPECT_FALSE(font.lfItalic);
        EXPECT_FALSE(font.lfUnderline);
        if (songTi) {
            EXPECT_TRUE(std::wstring(font.lfFaceName) == L"\u5B8B\u4F53") << GbkOfWide(font.lfFaceName);
            EXPECT_EQ(font.lfWeight, FW_DONTCARE);
            EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
        } else {
            EXPECT_TRUE(std::wstring(font.lfFaceName) == message.lfFaceName) << GbkOfWide(font.lfFaceName);
            EXPECT_EQ(font.lfCharSet, message.lfCharSet);
        }
        auto object = reinterpret_cast<HGDIOBJ>(SendMessageA(AsWindow(handle), WM_GETFONT, 0, 0));
        for (HGDIOBJ other : seen) EXPECT_NE(object, other) << "a shared font";
        seen.push_back(object);
    }
}

TEST_F(ControlsTest, SetControlFontTwiceKeepsTheSecondAndDeletesTheFirst)
{
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(parent), 0);
    auto first = reinterpret_cast<HGDIOBJ>(SendMessageW(AsWindow(edit->handle), WM_GETFONT, 0, 0));
    ASSERT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_FONT));

    // A face the system has, whichever it lists first.
    const std::wstring face = FirstListedFace();
    ASSERT_FALSE(face.empty());
    SetControlFont(edit->handle, GbkOfWide(face).c_str());
    const LOGFONTW font = FontOf(edit->handle);
    EXPECT_EQ(font.lfHeight, 20) << "the height when none is given";
    EXPECT_TRUE(std::wstring(font.lfFaceName) == face) << GbkOfWide(font.lfFaceName);
    EXPECT_EQ(GetObjectType(first), 0u) << "the first font still exists";
}

TEST_F(ControlsTest, UnlistedKindsCreateNothingAndConsumeNoId)
{
    struct Case {
        const char* name;
        int32_t (*create)(int32_t parent, int32_t kind);
        int32_t kind;
    };
    static const Case cases[] = {
        {"edit box kind 34", MakeEdit, 34},     {"edit box kind 0", MakeEdit, 0},
        {"label kind 19", MakeLabel, 19},       {"label kind 26", MakeLabel, 26},
        {"push button kind 2", MakePush, 2},    {"push button kind 32", MakePush, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int children = ChildWindowCount(AsWindow(parent));
        const int32_t count = RegistryCount(ControlRegistry);
        EXPECT_EQ(c.create(parent, c.kind), 0);
        EXPECT_EQ(ChildWindowCount(AsWindow(parent)), children);
        EXPECT_EQ(RegistryCount(ControlRegistry), count);
    }
}

TEST_F(ControlsTest, SetReadOnlyOnlyForOne)
{
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(parent), 0);
    struct Case {
        int32_t value;
        bool readOnly;
    };
    static const Case cases[] = {{1, true}, {2, false}, {1, true}, {0, false}, {1, true}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SetReadOnly(" << c.value << ")");
        edit->SetReadOnly(c.value);
        EXPECT_EQ((StyleOf(AsWindow(edit->handle)) & ES_READONLY) != 0, c.readOnly);
    }
}

// After an append the box holds its old text followed by the addition, byte for byte.
TEST_F(ControlsTest, AppendTextPutsTheAdditionAfterTheTextByteForByte)
{
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(parent, {}, 5, 5, 215, 305, EditMultiLine), 0);
    const std::string header = ListHeader();
    struct Case {
        const char* name;
        std::string before;
        std::string addition;
    };
    const Case cases[] = {
        {"a batch after the header", header, NameLines(20)},
        {"a batch after 10^4 names", header + NameLines(10000), NameLines(20)},
        {"names with 欧阳", header + NameLines(3), NameLines(7, {u8"欧阳娜", u8"欧阳明月"})},
        {"an empty addition", header + NameLines(20), ""},
        {"onto a text without a line break", Gbk(u8"张伟"), Gbk(u8"强")},
        {"onto an empty box", "", NameLines(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowTextW(AsWindow(edit->handle), WideOfGbk(c.before).c_str());
        // The caret elsewhere: the addition still goes to the end.
        SendMessageA(AsWindow(edit->handle), EM_SETSEL, 0, 2);
        EXPECT_TRUE(edit->AppendText(c.addition.c_str()));
        EXPECT_TRUE(WindowTextOf(AsWindow(edit->handle)) == c.before + c.addition);
    }
}

// Windows limits replaced selections to 32,767 characters unless the limit is raised; Wine's
// default is 30,000. Every kind of box takes more.
TEST_F(ControlsTest, AppendTextGoesPastTheDefaultLimitOfEveryKind)
{
    for (int32_t kind : {EditSingleLine, EditMultiLine}) {
        SCOPED_TRACE(kind);
        TestObject<EditBox> edit;
        ASSERT_NE(edit->Create(parent, {}, 0, 0, 200, 60, kind), 0);
        const std::string addition = kind == EditMultiLine ? NameLines(5000) : std::string(40000, 'a');
        EXPECT_TRUE(edit->AppendText(addition.c_str()));
        EXPECT_EQ(WindowTextOf(AsWindow(edit->handle)).size(), addition.size());
    }
}

// A box that takes only part of an addition (here its limit is lowered for real) keeps its old
// text, and the append says so.
TEST_F(ControlsTest, ARefusedAdditionLeavesTheOldText)
{
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(parent, {}, 0, 0, 200, 60, EditMultiLine), 0);
    const std::string before = ListHeader() + NameLines(3);
    edit->Content(before.c_str());
    SendMessageA(AsWindow(edit->handle), EM_SETLIMITTEXT, before.size() + 10, 0);
    EXPECT_FALSE(edit->AppendText(NameLines(20).c_str()));
    EXPECT_TRUE(WindowTextOf(AsWindow(edit->handle)) == before);
    EXPECT_TRUE(edit->AppendText(NameLines(1).c_str())) << "what fits still goes in";
}

// The header is line 0. A batch is seen from its first line; a short one near the end is seen
// whole, with the end of the list.
TEST_F(ControlsTest, AnAppendShowsTheAdditionFromItsFirstLine)
{
    window->Visible(true);
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(parent, {}, 5, 5, 215, 305, EditMultiLine), 0);
    HWND box = AsWindow(edit->handle);
    edit->Content(ListHeader().c_str());
    ASSERT_TRUE(edit->AppendText(NameLines(100).c_str()));
    EXPECT_EQ(FirstVisibleLineOf(box), 1);
    ASSERT_TRUE(edit->AppendText(NameLines(20).c_str()));
    EXPECT_LE(FirstVisibleLineOf(box), 101);
    EXPECT_GE(LastVisibleLineOf(box), 120);
    ASSERT_TRUE(edit->AppendText(NameLines(100).c_str()));
    EXPECT_EQ(FirstVisibleLineOf(box), 121);
    edit->Content(ListHeader().c_str());
    EXPECT_EQ(FirstVisibleLineOf(box), 0);
}

TEST_F(ControlsTest, ContentIsTheTextOperation)
{
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(parent), 0);
    const std::string name = Gbk(u8"张伟强");
    OwnedText echoed = edit->Content(name.c_str());
    EXPECT_STREQ(echoed.get(), name.c_str());
    EXPECT_NE(echoed.get(), name.c_str());
    EXPECT_STREQ(edit->Content().get(), name.c_str());
    EXPECT_STREQ(edit->Text().get(), name.c_str());
}

TEST_F(ControlsTest, ContentChangedRunsOnEveryChange)
{
    TestObject<EditBox> edit;
    ASSERT_NE(edit->Create(parent), 0);
    edit->OnContentChanged(RecorderOf(Field::ContentChanged));
    edit->Content("20");
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::ContentChanged});
}

TEST_F(ControlsTest, FocusMovingBetweenBoxesRunsLostThenGotFocus)
{
    window->Visible(true);
    TestObject<EditBox> first;
    TestObject<EditBox> second;
    ASSERT_NE(first->Create(parent), 0);
    ASSERT_NE(second->Create(parent, {}, 0, 30), 0);
    SetForegroundWindow(AsWindow(parent));
    SetFocus(AsWindow(first->handle));
    static int32_t order[2];
    static int runs;
    runs = 0;
    first->OnLostFocus([] { order[runs++] = 1; });
    second->OnGotFocus([] { order[runs++] = 2; });
    SetFocus(AsWindow(second->handle));
    ASSERT_EQ(runs, 2);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 2);
}

TEST_F(ControlsTest, LabelShowsAPicture)
{
    TestObject<Label> picture;
    ASSERT_NE(picture->Create(parent, {}, {}, {}, 16, 16, LabelPicture), 0);
    HBITMAP bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
    picture->SetPicture(HandleValue(bitmap));
    EXPECT_EQ(reinterpret_cast<HBITMAP>(SendMessageA(AsWindow(picture->handle), STM_GETIMAGE, IMAGE_BITMAP, 0)),
              bitmap);
    DeleteObject(bitmap);
}

TEST_F(ControlsTest, CheckedSetsOnlyThisButtonAndAnswersFalse)
{
    TestObject<Label> before;
    TestObject<RadioButton> male;
    TestObject<RadioButton> female;
    TestObject<Label> after;
    ASSERT_NE(before->Create(parent), 0);
    ASSERT_NE(male->Create(parent, {}, 0, 40), 0);
    ASSERT_NE(female->Create(parent, {}, 0, 70), 0);
    ASSERT_NE(after->Create(parent, {}, 0, 100), 0);

    EXPECT_FALSE(male->Checked());
    EXPECT_FALSE(male->Checked(true));
    EXPECT_TRUE(male->Checked());
    EXPECT_FALSE(female->Checked(true));
    EXPECT_TRUE(female->Checked());
    EXPECT_TRUE(male->Checked()) << "setting one unchecks nothing";
    EXPECT_FALSE(male->Checked(false));
    EXPECT_FALSE(male->Checked());
}

class RadioGroupTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        window->Visible(true);
        ASSERT_NE(before->Create(parent, "before", 10, 10, 100, 20), 0);
        ASSERT_NE(male->Create(parent, "male", 10, 40, 100, 24), 0);
        ASSERT_NE(female->Create(parent, "female", 10, 70, 100, 24), 0);
        ASSERT_NE(after->Create(parent, "after", 10, 100, 100, 20), 0);
        ASSERT_NE(outside->Create(parent, "outside", 10, 130, 100, 24), 0);
        male->OnClick(RecorderOf(Field::Click));
        female->OnClick(RecorderOf(Field::Click));
        male->Checked(true);
        outside->Checked(true);
        PumpMessages();
    }

    TestObject<Label> before;
    TestObject<RadioButton> male;
    TestObject<RadioButton> female;
    TestObject<Label> after;
    TestObject<RadioButton> outside;
};

TEST_F(RadioGroupTest, BmClickChecksOneAndUnchecksTheOtherOfItsGroup)
{
    SendMessageA(AsWindow(female->handle), BM_CLICK, 0, 0);
    EXPECT_TRUE(female->Checked());
    EXPECT_FALSE(male->Checked());
    EXPECT_TRUE(outside->Checked()) << "a button beyond the next label is in another group";
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});
}

// Windows of other test programs share the screen: the clicked one stays on top of them.
void ClickAt(HWND window)
{
    SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RECT rect = WindowRectOf(window);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
}

TEST_F(RadioGroupTest, ARealClickChecksOneAndUnchecksTheOther)
{
    ClickAt(AsWindow(female->handle));
    ASSERT_TRUE(PumpUntil([&] { return female->Checked(); })) << "the click never arrived";
    EXPECT_FALSE(male->Checked());
    EXPECT_TRUE(outside->Checked());
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});

    HandlerLog().clear();
    ClickAt(AsWindow(male->handle));
    ASSERT_TRUE(PumpUntil([&] { return male->Checked(); }));
    EXPECT_FALSE(female->Checked());
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});
}

}  // namespace
