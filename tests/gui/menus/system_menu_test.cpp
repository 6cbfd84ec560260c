// The system menu's own check items on a real framework window: the menu, the check marks, and
// WM_SYSCOMMAND through the window's procedure.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "gui/core/command_gate.h"
#include "gui/menus/system_menu.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"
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
    return GbkOfWide(MenuItemText(menu, position, MF_BYPOSITION));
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
    EXPECT_TRUE(MenuItemText(menu, 0x1020, MF_BYCOMMAND) == L"保存名单(&A)…\tCtrl+S");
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

int thirdRuns;
void RunThird() { ++thirdRuns; }

// A submenu of radio items after the check items: its title, its items in order, one radio mark
// moved by command, and each item's handler run from WM_SYSCOMMAND (as Windows documents the
// window menu's items) and from a menu's WM_COMMAND (as Wine 8 sends a submenu's items).
TEST_F(SystemMenuTest, ARadioGroupIsASubmenuWithOneMark)
{
    thirdRuns = 0;
    const RadioMenuItem items[] = {{0x1100, "常用字(&1)", &RunFirst}, {0x1110, "诗经(&2)", &RunSecond},
                                   {0x1120, "楚辞(&3)", &RunThird}};
    const int standard = GetMenuItemCount(GetSystemMenu(handle_, FALSE));
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First", false, nullptr));
    ASSERT_TRUE(AddSystemMenuRadioGroup(handle_, "名字出处(&B)", items, 0x1110));
    HMENU menu = GetSystemMenu(handle_, FALSE);
    ASSERT_EQ(GetMenuItemCount(menu), standard + 3);
    HMENU submenu = GetSubMenu(menu, standard + 2);
    ASSERT_NE(submenu, nullptr);
    EXPECT_TRUE(MenuItemText(menu, standard + 2, MF_BYPOSITION) == L"名字出处(&B)");
    ASSERT_EQ(GetMenuItemCount(submenu), 3);
    EXPECT_TRUE(MenuItemText(submenu, 2, MF_BYPOSITION) == L"楚辞(&3)");
    for (int at = 0; at < 3; ++at) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
        ASSERT_TRUE(GetMenuItemInfoW(submenu, at, TRUE, &info));
        EXPECT_EQ(info.wID, 0x1100u + 0x10 * at);
        // CheckMenuRadioItem makes the marked item a radio item and clears the type of the others.
        EXPECT_EQ((info.fType & MFT_RADIOCHECK) != 0, at == 1);
        EXPECT_EQ((info.fState & MFS_CHECKED) != 0, at == 1);
    }
    EXPECT_EQ(SystemMenuRadioChoice(handle_, 0x1100), 0x1110u);
    SetSystemMenuRadioChoice(handle_, 0x1120);
    EXPECT_EQ(SystemMenuRadioChoice(handle_, 0x1110), 0x1120u);
    EXPECT_FALSE(GetMenuState(submenu, 0x1110, MF_BYCOMMAND) & MF_CHECKED);

    EXPECT_EQ(SendMessageW(handle_, WM_SYSCOMMAND, 0x1110, 0), 0);
    EXPECT_EQ(SendMessageW(handle_, WM_COMMAND, MAKEWPARAM(0x1120, 0), 0), 0);
    EXPECT_EQ(SendMessageW(handle_, WM_COMMAND, MAKEWPARAM(0x1000, 0), 0), 0);  // no submenu's item
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(thirdRuns, 1);
}

TEST_F(SystemMenuTest, ARadioGroupRefusesCommandsOutOfStep)
{
    const RadioMenuItem gap[] = {{0x1100, "a", &RunFirst}, {0x1120, "b", &RunSecond}};
    const RadioMenuItem system[] = {{0xF000, "a", &RunFirst}};
    const int standard = GetMenuItemCount(GetSystemMenu(handle_, FALSE));
    EXPECT_FALSE(AddSystemMenuRadioGroup(handle_, "x", gap, 0x1100));
    EXPECT_FALSE(AddSystemMenuRadioGroup(handle_, "x", system, 0xF000));
    EXPECT_FALSE(AddSystemMenuRadioGroup(handle_, "x", {}, 0));
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(handle_, FALSE)), standard);
}

bool CommandsClosed() { return false; }

// With the command gate closed (a batch going in) an item's command is dropped: handled, its
// handler not run; the system's own commands still go on to the system.
TEST_F(SystemMenuTest, AClosedCommandGateDropsTheItemsCommands)
{
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First", false, &RunFirst));
    SetCommandGate(&CommandsClosed);
    EXPECT_EQ(SendMessageA(handle_, WM_SYSCOMMAND, 0x1000, 0), 0);
    PostMessageA(handle_, WM_SYSCOMMAND, 0x1000, 0);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
    SendMessageA(handle_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SetCommandGate(nullptr);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_TRUE(IsIconic(handle_));
}

// The program's items are grayed and enabled again by command, the system's items left alone.
TEST_F(SystemMenuTest, TheProgramsItemsAreGrayedAndEnabledTogether)
{
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First", false, &RunFirst));
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1010, "Second", true, &RunSecond));
    HMENU menu = GetSystemMenu(handle_, FALSE);
    const UINT closeBefore = GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND);
    EnableSystemMenuItems(handle_, false);
    for (UINT command : {0x1000u, 0x1010u}) EXPECT_TRUE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, 0x1010, MF_BYCOMMAND) & MF_CHECKED) << "the check mark stays";
    EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), closeBefore);
    EnableSystemMenuItems(handle_, true);
    for (UINT command : {0x1000u, 0x1010u}) EXPECT_FALSE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED);
}

// A submenu's items go through the gate from either message, and gray with the others.
TEST_F(SystemMenuTest, ARadioGroupsItemsAreGatedAndGrayedWithTheOthers)
{
    const RadioMenuItem items[] = {{0x1100, "a", &RunFirst}, {0x1110, "b", &RunSecond}};
    ASSERT_TRUE(AddSystemMenuRadioGroup(handle_, "x", items, 0x1100));
    SetCommandGate(&CommandsClosed);
    EXPECT_EQ(SendMessageW(handle_, WM_SYSCOMMAND, 0x1100, 0), 0);
    EXPECT_EQ(SendMessageW(handle_, WM_COMMAND, MAKEWPARAM(0x1110, 0), 0), 0);
    SetCommandGate(nullptr);
    EXPECT_EQ(firstRuns + secondRuns, 0);
    HMENU menu = GetSystemMenu(handle_, FALSE);
    EnableSystemMenuItems(handle_, false);
    for (UINT command : {0x1100u, 0x1110u}) EXPECT_TRUE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED);
    EnableSystemMenuItems(handle_, true);
    for (UINT command : {0x1100u, 0x1110u}) EXPECT_FALSE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(SystemMenuTest, TearDownForgetsTheHandlers)
{
    ASSERT_TRUE(AddSystemMenuCheckItem(handle_, 0x1000, "First", false, &RunFirst));
    ForgetSystemCommands();
    SendMessageA(handle_, WM_SYSCOMMAND, 0x1000, 0);
    EXPECT_EQ(firstRuns, 0);
}

}  // namespace
