// The system menu's own check items on a real framework window: the menu, the check marks, and
// WM_SYSCOMMAND through the window's procedure.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "gui/system_menu.h"
#include "gui/window.h"
#include "gui/window_handle.h"
#include "support/window_texts.h"

namespace {

int firstRuns, secondRuns;
void RunFirst() { ++firstRuns; }
void RunSecond() { ++secondRuns; }

class SystemMenuTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        firstRuns = secondRuns = 0;
        handle_ = AsWindow(window_->Create({.show = 0}));
        ASSERT_NE(handle_, nullptr);
    }
    TestObject<Window> window_;
    HWND handle_ = nullptr;
};

std::string ItemText(HMENU menu, int position)
{
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return GbkOfWide(text);
}

TEST_F(SystemMenuTest, ItemsFollowTheStandardOnesAfterOneSeparator)
{
    int standard = GetMenuItemCount(GetSystemMenu(handle_, FALSE));
    ASSERT_GT(standard, 0);
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First(&F)", false, &RunFirst));
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1010, "Second(&S)", true, &RunSecond));
    HMENU menu = GetSystemMenu(handle_, FALSE);
    ASSERT_EQ(GetMenuItemCount(menu), standard + 3);
    EXPECT_EQ(GetMenuState(menu, standard, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
    EXPECT_EQ(ItemText(menu, standard + 1), "First(&F)");
    EXPECT_EQ(ItemText(menu, standard + 2), "Second(&S)");
    EXPECT_EQ(GetMenuItemID(menu, standard + 1), 0x1000u);
    EXPECT_FALSE(SystemMenuChecked(handle_, 0x1000));
    EXPECT_TRUE(SystemMenuChecked(handle_, 0x1010));

    SetSystemMenuCheck(handle_, 0x1000, true);
    SetSystemMenuCheck(handle_, 0x1010, false);
    EXPECT_TRUE(SystemMenuChecked(handle_, 0x1000));
    EXPECT_FALSE(SystemMenuChecked(handle_, 0x1010));
}

// A plain item (no check mark), after the check items or as the first item of ours.
TEST_F(SystemMenuTest, APlainItemHasItsTextNoCheckMarkAndItsHandler)
{
    int standard = GetMenuItemCount(GetSystemMenu(handle_, FALSE));
    ASSERT_TRUE(AddSystemMenuItem(handle_, 0x1020, "保存名单(&A)…\tCtrl+S", &RunFirst));
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First", false, &RunSecond));
    HMENU menu = GetSystemMenu(handle_, FALSE);
    ASSERT_EQ(GetMenuItemCount(menu), standard + 3);
    EXPECT_EQ(GetMenuState(menu, standard, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
    wchar_t text[64] = {};
    GetMenuStringW(menu, 0x1020, text, 64, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"保存名单(&A)…\tCtrl+S");
    EXPECT_EQ(GetMenuState(menu, 0x1020, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED | MF_POPUP), 0u);
    EXPECT_EQ(SendMessageA(handle_, WM_SYSCOMMAND, 0x1020, 0), 0);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_FALSE(AddSystemMenuItem(handle_, SC_CLOSE, "x", &RunFirst));
}

TEST_F(SystemMenuTest, CommandsTheSystemKeepsForItselfAreRefused)
{
    for (UINT command : {0xF000u, UINT(SC_CLOSE), 0x1001u, 0x100Fu}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(AddSystemMenuCheckItem(handle_, command, "x", false, &RunFirst));
    }
}

// The handler runs for its command whatever the low four bits hold; the system's commands and
// other windows' items take default processing.
TEST_F(SystemMenuTest, TheWindowProcedureRunsTheItemsHandler)
{
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First", false, &RunFirst));
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1010, "Second", false, &RunSecond));
    EXPECT_EQ(SendMessageA(handle_, WM_SYSCOMMAND, 0x1000, 0), 0);
    EXPECT_EQ(SendMessageA(handle_, WM_SYSCOMMAND, 0x1013, 0), 0);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);

    TestObject<Window> other;
    HWND otherHandle = AsWindow(other->Create({.show = 0}));
    SendMessageA(otherHandle, WM_SYSCOMMAND, 0x1000, 0);
    EXPECT_EQ(firstRuns, 1);

    // SC_MINIMIZE goes on to the system, which minimizes the window.
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
    SendMessageA(handle_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(handle_));
    EXPECT_EQ(firstRuns + secondRuns, 2);
}

TEST_F(SystemMenuTest, TearDownForgetsTheHandlers)
{
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First", false, &RunFirst));
    ForgetSystemMenuCommands();
    EXPECT_FALSE(RunSystemMenuCommand(handle_, 0x1000));
    EXPECT_EQ(firstRuns, 0);
}

}  // namespace
