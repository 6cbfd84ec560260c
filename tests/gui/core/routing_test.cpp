// RouteMessage row by row: the result each message gets and the one handler it runs.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/core/command_gate.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "gui/core/message_routing.h"
#include "gui/controls/push_button.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"

namespace {

// The window a message is addressed to.
enum class Target { Framework, Plain };
// The entry that holds the recording handlers: the window's, the button's or a menu command's.
enum class Holder { WindowEntry, ButtonEntry, CommandEntry };
// What lParam carries.
enum class Param { Zero, Button, Negative, Notify, NullNotify };

constexpr int32_t ButtonId = 2;
constexpr int32_t MenuCommandId = 1;
constexpr int32_t Beyond = 99;

struct RouteCase {
    const char* name;
    UINT message;
    Target target;
    bool asMainWindow;
    Holder holder;
    int32_t id;    // WM_COMMAND: low word of wParam; WM_NOTIFY: idFrom
    int32_t code;  // WM_COMMAND: high word of wParam; WM_NOTIFY: code
    Param param;
    int32_t result;
    Field runs;
    bool postsQuit;
};

constexpr Target F = Target::Framework;
constexpr Target P = Target::Plain;
constexpr Holder W = Holder::WindowEntry;
constexpr Holder B = Holder::ButtonEntry;
constexpr Holder C = Holder::CommandEntry;

const RouteCase RouteCases[] = {
    {"created", CreatedMessage, F, false, W, 0, 0, Param::Zero, 0, Field::Created, false},
    {"created, no entry", CreatedMessage, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"size", WM_SIZE, F, false, W, 0, 0, Param::Zero, 0, Field::Resized, false},
    {"size, no entry", WM_SIZE, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"destroy main", WM_DESTROY, F, true, W, 0, 0, Param::Zero, 0, Field::Destroyed, true},
    {"destroy main, no entry", WM_DESTROY, P, true, W, 0, 0, Param::Zero, 0, Field::None, true},
    {"destroy other", WM_DESTROY, F, false, W, 0, 0, Param::Zero, 0, Field::Destroyed, false},
    {"destroy other, no entry", WM_DESTROY, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"double click", WM_LBUTTONDBLCLK, F, false, W, 0, 0, Param::Zero, 0, Field::DoubleClick, false},
    {"double click, no entry", WM_LBUTTONDBLCLK, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"left down", WM_LBUTTONDOWN, F, false, W, 0, 0, Param::Zero, 0, Field::LeftDown, false},
    {"left down, no entry", WM_LBUTTONDOWN, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"left up", WM_LBUTTONUP, F, false, W, 0, 0, Param::Zero, 0, Field::LeftUp, false},
    {"left up, no entry", WM_LBUTTONUP, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"right down", WM_RBUTTONDOWN, F, false, W, 0, 0, Param::Zero, 0, Field::RightDown, false},
    {"right down, no entry", WM_RBUTTONDOWN, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"right up", WM_RBUTTONUP, F, false, W, 0, 0, Param::Zero, 0, Field::RightUp, false},
    {"right up, no entry", WM_RBUTTONUP, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"set focus", WM_SETFOCUS, F, false, W, 0, 0, Param::Zero, 0, Field::GotFocus, false},
    {"set focus, no entry", WM_SETFOCUS, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"kill focus", WM_KILLFOCUS, F, false, W, 0, 0, Param::Zero, 0, Field::LostFocus, false},
    {"kill focus, no entry", WM_KILLFOCUS, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"key down", WM_KEYDOWN, F, false, W, 0, 0, Param::Zero, 0, Field::Key, false},
    {"key down, no entry", WM_KEYDOWN, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    // Key-up runs a field of its own (keyUp), not key.
    {"key up", WM_KEYUP, F, false, W, 0, 0, Param::Zero, 0, Field::KeyUp, false},
    {"key up, no entry", WM_KEYUP, P, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"menu command", WM_COMMAND, F, false, C, MenuCommandId, 0, Param::Zero, 0, Field::Click, false},
    {"menu command beyond the registry", WM_COMMAND, F, false, C, Beyond, 0, Param::Zero, 1, Field::None, false},
    {"BN_CLICKED", WM_COMMAND, F, false, B, ButtonId, BN_CLICKED, Param::Button, 0, Field::Click, false},
    {"EN_KILLFOCUS", WM_COMMAND, F, false, B, ButtonId, EN_KILLFOCUS, Param::Button, 0, Field::LostFocus, false},
    {"EN_SETFOCUS", WM_COMMAND, F, false, B, ButtonId, EN_SETFOCUS, Param::Button, 0, Field::GotFocus, false},
    {"EN_CHANGE", WM_COMMAND, F, false, B, ButtonId, EN_CHANGE, Param::Button, 0, Field::ContentChanged, false},
    {"EN_UPDATE", WM_COMMAND, F, false, B, ButtonId, EN_UPDATE, Param::Button, 0, Field::ContentUpdating, false},
    {"code 9", WM_COMMAND, F, false, B, ButtonId, 9, Param::Button, 0, Field::SelectionAccepted, false},
    {"code 2", WM_COMMAND, F, false, B, ButtonId, 2, Param::Button, 0, Field::DoubleClick, false},
    {"code 1", WM_COMMAND, F, false, B, ButtonId, 1, Param::Button, 0, Field::SelectionChanged, false},
    {"EN_MAXTEXT", WM_COMMAND, F, false, B, ButtonId, EN_MAXTEXT, Param::Button, 1, Field::None, false},
    {"command id 0", WM_COMMAND, F, false, B, 0, BN_CLICKED, Param::Button, 1, Field::None, false},
    {"command id beyond", WM_COMMAND, F, false, B, Beyond, BN_CLICKED, Param::Button, 1, Field::None, false},
    {"command with lParam 0", WM_COMMAND, F, false, B, ButtonId, BN_CLICKED, Param::Zero, 1, Field::None, false},
    {"command with negative lParam", WM_COMMAND, F, false, B, ButtonId, BN_CLICKED, Param::Negative, 1, Field::None,
     false},
    {"TVN_SELCHANGEDA", WM_NOTIFY, F, false, B, ButtonId, static_cast<int32_t>(TVN_SELCHANGEDA), Param::Notify, 0,
     Field::SelectionChanged, false},
    {"NM_DBLCLK", WM_NOTIFY, F, false, B, ButtonId, static_cast<int32_t>(NM_DBLCLK), Param::Notify, 0,
     Field::DoubleClick, false},
    {"NM_CLICK", WM_NOTIFY, F, false, B, ButtonId, static_cast<int32_t>(NM_CLICK), Param::Notify, 0, Field::Click,
     false},
    {"NM_RCLICK", WM_NOTIFY, F, false, B, ButtonId, static_cast<int32_t>(NM_RCLICK), Param::Notify, 0,
     Field::RightDown, false},
    {"TTN_NEEDTEXTA", WM_NOTIFY, F, false, B, ButtonId, static_cast<int32_t>(TTN_NEEDTEXTA), Param::Notify, 0,
     Field::None, false},
    {"NM_RETURN", WM_NOTIFY, F, false, B, ButtonId, static_cast<int32_t>(NM_RETURN), Param::Notify, 1, Field::None,
     false},
    {"notify id 0", WM_NOTIFY, F, false, B, 0, static_cast<int32_t>(NM_CLICK), Param::Notify, 1, Field::None, false},
    {"notify id beyond", WM_NOTIFY, F, false, B, Beyond, static_cast<int32_t>(NM_CLICK), Param::Notify, 1,
     Field::None, false},
    // Without its header a WM_NOTIFY routes nothing (rather than reading address 0).
    {"notify without header", WM_NOTIFY, F, false, B, 0, 0, Param::NullNotify, 1, Field::None, false},
    {"mouse move", WM_MOUSEMOVE, F, false, W, 0, 0, Param::Zero, 1, Field::None, false},
    {"paint", WM_PAINT, F, false, W, 0, 0, Param::Zero, 1, Field::None, false},
};

class RoutingTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_NE(window->Create({.show = 0}), 0);
        ASSERT_EQ(window->assignedId, 1);
        ASSERT_NE(button->Create(window->handle), 0);
        ASSERT_EQ(button->assignedId, ButtonId);
        plain = CreatePlainWindow();
        ResizeRecordArray(CommandRegistry, MenuCommandId, sizeof(RegistryEntry));
    }

    RegistryEntry& EntryOf(Holder holder)
    {
        switch (holder) {
        case Holder::WindowEntry: return *RegistryEntryAt(ControlRegistry, window->assignedId);
        case Holder::ButtonEntry: return *RegistryEntryAt(ControlRegistry, button->assignedId);
        case Holder::CommandEntry: break;
        }
        return *RegistryEntryAt(CommandRegistry, MenuCommandId);
    }

    void ClearHandlers()
    {
        for (Holder holder : {Holder::WindowEntry, Holder::ButtonEntry, Holder::CommandEntry}) {
            RegistryEntry& entry = EntryOf(holder);
            for (Field field : AllFields) entry.*MemberOf(field) = nullptr;
        }
    }

    TestObject<Window> window;
    TestObject<PushButton> button;
    HWND plain = nullptr;
};

std::vector<Field> Expected(const RouteCase& c, bool withHandlers, bool commandsMayRun)
{
    if (!withHandlers || c.runs == Field::None) return {};
    // A click is a command: with the gate closed it is dropped, and still counts as handled.
    if (!commandsMayRun && c.runs == Field::Click) return {};
    return {c.runs};
}

bool gateOpen = true;
bool Gate() { return gateOpen; }

// Every row with handlers, without them, and with the command gate closed (as during a batch).
TEST_F(RoutingTest, EachRowGivesItsResultAndRunsOnlyItsHandler)
{
    struct Pass {
        const char* name;
        bool withHandlers;
        bool commandsMayRun;
    };
    SetCommandGate(&Gate);
    for (const Pass& pass : {Pass{", with handlers", true, true}, Pass{", without handlers", false, true},
                             Pass{", with handlers and the gate closed", true, false}}) {
        const bool withHandlers = pass.withHandlers;
        gateOpen = pass.commandsMayRun;
        for (const RouteCase& c : RouteCases) {
            SCOPED_TRACE(testing::Message() << c.name << pass.name);
            ClearHandlers();
            if (withHandlers) AttachAllRecorders(EntryOf(c.holder));
            HandlerLog().clear();

            HWND target = c.target == Target::Framework ? AsWindow(window->handle) : plain;
            MainWindowHandle = c.asMainWindow ? HandleValue(target) : 0;
            NMHDR header{AsWindow(button->handle), static_cast<UINT_PTR>(c.id), static_cast<UINT>(c.code)};
            LPARAM lParam = 0;
            switch (c.param) {
            case Param::Zero: lParam = 0; break;
            case Param::Button: lParam = static_cast<LPARAM>(button->handle); break;
            case Param::Negative: lParam = -button->handle; break;
            case Param::Notify: lParam = reinterpret_cast<LPARAM>(&header); break;
            case Param::NullNotify: lParam = 0; break;
            }
            WPARAM wParam = c.message == WM_COMMAND ? MAKEWPARAM(c.id, c.code) : 0;

            EXPECT_EQ(RouteMessage(target, c.message, wParam, lParam), c.result);
            EXPECT_EQ(HandlerLog(), Expected(c, withHandlers, pass.commandsMayRun));
            WPARAM quitCode = 99;
            EXPECT_EQ(TakeQuitMessage(&quitCode), c.postsQuit);
            if (c.postsQuit) {
                EXPECT_EQ(quitCode, 0u);
            }
            MainWindowHandle = 0;
        }
    }
    SetCommandGate(nullptr);
}

TEST_F(RoutingTest, MainWindowDestroyedRunsItsHandlerBeforePostingQuit)
{
    static bool quitAlreadyQueued;
    quitAlreadyQueued = true;
    MainWindowHandle = window->handle;
    window->OnDestroyed([] {
        MSG message;
        quitAlreadyQueued = PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
    });

    ASSERT_TRUE(DestroyWindow(AsWindow(window->handle)));
    EXPECT_FALSE(quitAlreadyQueued);
    WPARAM code = 99;
    EXPECT_TRUE(TakeQuitMessage(&code));
    EXPECT_EQ(code, 0u);
}

TEST_F(RoutingTest, AnotherWindowDestroyedPostsNoQuit)
{
    MainWindowHandle = HandleValue(plain);
    window->OnDestroyed(RecorderOf(Field::Destroyed));
    ASSERT_TRUE(DestroyWindow(AsWindow(window->handle)));
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Destroyed});
    EXPECT_FALSE(TakeQuitMessage(nullptr));
}

TEST_F(RoutingTest, TooltipRequestGetsTheEntrysText)
{
    static const char tip[] = "tip";
    EntryOf(Holder::ButtonEntry).tooltipText = tip;
    NMTTDISPINFOA info{};
    info.hdr = {AsWindow(button->handle), static_cast<UINT_PTR>(ButtonId), TTN_NEEDTEXTA};
    EXPECT_EQ(RouteMessage(AsWindow(window->handle), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(info.lpszText, tip);
}

TEST_F(RoutingTest, SizeOfAnyWindowCollapsesTheAutoSizeList)
{
    ResizeInlineArray(AutoSizeList, 1, sizeof(int32_t));
    ArrayElementAt<int32_t>(AutoSizeList, 1) = button->handle;
    ASSERT_GT(WindowRectOf(AsWindow(button->handle)).right, WindowRectOf(AsWindow(button->handle)).left);

    EXPECT_EQ(RouteMessage(plain, WM_SIZE, 0, 0), 1);
    RECT collapsed = WindowRectOf(AsWindow(button->handle));
    EXPECT_EQ(collapsed.right - collapsed.left, 0);
    EXPECT_EQ(collapsed.bottom - collapsed.top, 0);
}

TEST_F(RoutingTest, ButtonPressThroughTheSystemRunsTheClickHandler)
{
    button->OnClick(RecorderOf(Field::Click));
    SendMessageA(AsWindow(button->handle), BM_CLICK, 0, 0);
    EXPECT_EQ(HandlerLog(), std::vector<Field>{Field::Click});
}

TEST_F(RoutingTest, AThrowingHandlerStopsAtTheWindowProcedureAndIsRethrownLater)
{
    button->OnClick([] { throw 42; });
    SendMessageA(AsWindow(button->handle), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindow(AsWindow(window->handle)));
    try {
        RethrowPendingException();
        ADD_FAILURE() << "nothing was kept";
    } catch (int value) {
        EXPECT_EQ(value, 42);
    }
    EXPECT_NO_THROW(RethrowPendingException());
}

}  // namespace
