// The main window's placement across a restart of the form, and the stored values that must
// leave the window at its usual place.
#include "app/form/window_placement.h"

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "app/main_form.h"
#include "app/settings/settings_key.h"
#include "app/settings/window_placement_store.h"
#include "app/program_lifecycle.h"
#include "support/built_form.h"
#include "runtime/system/registry_key.h"
#include "runtime/system/screen.h"

namespace {

class WindowPlacementTest : public BuiltForm {
protected:
    RECT Outer() const
    {
        RECT r{};
        GetWindowRect(Main(), &r);
        return r;
    }
    RECT ListPlace() const
    {
        RECT r{};
        GetWindowRect(Of(NameListBox), &r);
        MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // The form as the next run starts it, with this value stored before it (nothing: none).
    void StartWith(const std::string* bytes, DWORD type = REG_BINARY)
    {
        TearDown();
        RegDeleteKeyValueA(HKEY_CURRENT_USER, OptionsKeyPath, WindowPlacementValue);
        if (bytes) {
            HKEY key = nullptr;
            ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, OptionsKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                                      nullptr),
                      ERROR_SUCCESS);
            RegSetValueExA(key, WindowPlacementValue, 0, type, reinterpret_cast<const BYTE*>(bytes->data()),
                           static_cast<DWORD>(bytes->size()));
            RegCloseKey(key);
        }
        PrepareStartUp();
        ASSERT_TRUE(CreateMainForm());
    }
    void ExpectUsualPlace() const
    {
        const RECT r = Outer();
        EXPECT_EQ(r.left, ScreenWidth() / 2 - 150);
        EXPECT_EQ(r.top, ScreenHeight() / 2 - 200);
        EXPECT_EQ(r.right - r.left, 300);
        EXPECT_EQ(r.bottom - r.top, 405);
        EXPECT_FALSE(IsZoomed(Main()));
    }
};

WINDOWPLACEMENT Normal(RECT r)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWNORMAL;
    placement.ptMinPosition = placement.ptMaxPosition = {-1, -1};
    placement.rcNormalPosition = r;
    return placement;
}

std::string BytesOf(const WINDOWPLACEMENT& placement)
{
    return std::string(reinterpret_cast<const char*>(&placement), sizeof placement);
}

RECT PrimaryWorkArea()
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

RECT Sized(LONG left, LONG top, LONG width, LONG height) { return {left, top, left + width, top + height}; }

// rcNormalPosition is in workspace coordinates: relative to the primary monitor's work area.
RECT InWorkspace(RECT screen)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    OffsetRect(&screen, info.rcMonitor.left - info.rcWork.left, info.rcMonitor.top - info.rcWork.top);
    return screen;
}

void ExpectRect(const RECT& got, const RECT& expected)
{
    EXPECT_EQ(got.left, expected.left);
    EXPECT_EQ(got.top, expected.top);
    EXPECT_EQ(got.right, expected.right);
    EXPECT_EQ(got.bottom, expected.bottom);
}

std::optional<WINDOWPLACEMENT> StoredPlacementBytes()
{
    const std::optional<std::string> bytes =
        RegistryKey::OpenForReading(HKEY_CURRENT_USER, OptionsKeyPath).ReadBinary(WindowPlacementValue);
    if (!bytes || bytes->size() != sizeof(WINDOWPLACEMENT)) return std::nullopt;
    WINDOWPLACEMENT placement{};
    std::memcpy(&placement, bytes->data(), sizeof placement);
    return placement;
}

TEST_F(WindowPlacementTest, ANewWindowStartsAtItsUsualPlaceAndStoresNothingUntilItCloses)
{
    ExpectUsualPlace();
    EXPECT_FALSE(RegistryKey::OpenForReading(HKEY_CURRENT_USER, OptionsKeyPath).ReadBinary(WindowPlacementValue));
}

TEST_F(WindowPlacementTest, AcrossARestartTheWindowComesBackWithItsPlaceAndSize)
{
    SetWindowPos(Main(), nullptr, 120, 90, 520, 460, SWP_NOZORDER | SWP_NOACTIVATE);
    Restart();
    const std::optional<std::string> stored =
        RegistryKey::OpenForReading(HKEY_CURRENT_USER, OptionsKeyPath).ReadBinary(WindowPlacementValue);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), sizeof(WINDOWPLACEMENT));
    const RECT r = Outer();
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 90);
    EXPECT_EQ(r.right - r.left, 520);
    EXPECT_EQ(r.bottom - r.top, 460);
    EXPECT_FALSE(IsZoomed(Main()));
    // The controls stand where that size puts them.
    EXPECT_EQ(ListPlace().right, 220 + 220);
    EXPECT_EQ(ListPlace().bottom, 310 + 55);
}

// Windows may end the process after WM_ENDSESSION without destroying the window.
TEST_F(WindowPlacementTest, TheEndOfTheSessionStoresThePlacement)
{
    SetWindowPos(Main(), nullptr, 110, 70, 480, 440, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Main(), WM_ENDSESSION, TRUE, 0);
    const std::optional<WINDOWPLACEMENT> stored = UsableStoredPlacement();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rcNormalPosition.right - stored->rcNormalPosition.left, 480);
    EXPECT_EQ(stored->rcNormalPosition.bottom - stored->rcNormalPosition.top, 440);
}

TEST_F(WindowPlacementTest, AMaximisedWindowComesBackMaximisedAndRestoresToItsNormalPlace)
{
    SetWindowPos(Main(), nullptr, 60, 50, 400, 420, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Main(), SW_MAXIMIZE);
    Restart();
    EXPECT_TRUE(IsZoomed(Main()));
    RECT client{};
    GetClientRect(Main(), &client);
    EXPECT_GT(ListPlace().right, 220) << "the list fills the maximised window";
    ShowWindow(Main(), SW_RESTORE);
    const RECT r = Outer();
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 420);
}

TEST_F(WindowPlacementTest, AWindowClosedMinimisedComesBackNormal)
{
    SetWindowPos(Main(), nullptr, 70, 40, 330, 430, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Main(), SW_MINIMIZE);
    Restart();
    EXPECT_FALSE(IsIconic(Main()));
    EXPECT_FALSE(IsZoomed(Main()));
    EXPECT_EQ(Outer().left, 70);
    EXPECT_EQ(Outer().right - Outer().left, 330);
}

TEST_F(WindowPlacementTest, APlacementThatCannotBeTakenNowLeavesTheUsualPlace)
{
    WINDOWPLACEMENT offEveryMonitor = Normal({-30000, -30000, -29500, -29500});
    WINDOWPLACEMENT tooSmall = Normal({100, 100, 300, 300});
    WINDOWPLACEMENT wrongLength = Normal({100, 100, 500, 600});
    wrongLength.length = sizeof wrongLength - 4;
    WINDOWPLACEMENT unknownState = Normal({100, 100, 500, 600});
    unknownState.showCmd = SW_SHOWNOACTIVATE;
    WINDOWPLACEMENT upsideDown = Normal({500, 600, 100, 100});
    const std::string good = BytesOf(Normal({100, 100, 500, 600}));
    struct Case {
        const char* what;
        std::string bytes;
        DWORD type;
    };
    const Case cases[] = {
        {"off every monitor", BytesOf(offEveryMonitor), REG_BINARY},
        {"smaller than 300 x 405", BytesOf(tooSmall), REG_BINARY},
        {"a wrong length field", BytesOf(wrongLength), REG_BINARY},
        {"an unknown state", BytesOf(unknownState), REG_BINARY},
        {"right and bottom before left and top", BytesOf(upsideDown), REG_BINARY},
        {"too short", good.substr(0, good.size() - 1), REG_BINARY},
        {"too long", good + "x", REG_BINARY},
        {"empty", "", REG_BINARY},
        {"not binary", good, REG_SZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(&c.bytes, c.type);
        ExpectUsualPlace();
    }
    StartWith(&good);
    EXPECT_EQ(Outer().left, 100) << "the same placement, well formed, is taken";
}

// On a 1280 x 1024 screen a place of (1270, 1014) leaves 10 x 10 pixels in view: here the same
// in this screen's work area. A place whose caption cannot be grasped comes into the work area by
// the least move, keeping its size where it fits; one whose caption can be reached stays.
TEST_F(WindowPlacementTest, AStoredPlaceWhoseCaptionCannotBeReachedComesIntoTheWorkArea)
{
    const RECT work = PrimaryWorkArea();
    const LONG workWidth = work.right - work.left, workHeight = work.bottom - work.top;
    struct Case {
        const char* what;
        RECT stored;  // screen coordinates
        RECT shown;
    };
    const Case cases[] = {
        {"10 x 10 pixels in view at the bottom right", Sized(work.right - 10, work.bottom - 10, 400, 420),
         Sized(work.right - 400, work.bottom - 420, 400, 420)},
        {"the caption above the work area", Sized(100, work.top - 12, 400, 420), Sized(100, work.top, 400, 420)},
        {"below the work area but for its top frame", Sized(100, work.bottom - 4, 400, 420),
         Sized(100, work.bottom - 420, 400, 420)},
        {"all but 20 pixels off the left", Sized(work.left - 380, 100, 400, 420), Sized(work.left, 100, 400, 420)},
        {"wider than the work area, mostly off the right", Sized(work.right - 100, 60, workWidth + 100, 420),
         Sized(work.left, 60, workWidth, 420)},
        {"taller than the work area, its caption below it", Sized(80, work.bottom - 5, 400, workHeight + 50),
         Sized(80, work.top, 400, workHeight)},
        {"a quarter off the right: the caption is there to grasp", Sized(work.right - 300, 100, 400, 420),
         Sized(work.right - 300, 100, 400, 420)},
        {"its lower half below the screen", Sized(120, work.bottom - 200, 400, 420),
         Sized(120, work.bottom - 200, 400, 420)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = BytesOf(Normal(InWorkspace(c.stored)));
        StartWith(&bytes);
        ExpectRect(Outer(), c.shown);
        EXPECT_FALSE(IsZoomed(Main()));
    }
}

// A maximised window stored on a larger screen: its normal size is the one stored, whatever this
// screen lets the window be when it is restored here, so that it comes back on the larger one.
TEST_F(WindowPlacementTest, AMaximisedWindowFromALargerScreenKeepsItsStoredNormalSize)
{
    WINDOWPLACEMENT maximised = Normal(Sized(40, 30, ScreenWidth() + 500, ScreenHeight() + 400));
    maximised.showCmd = SW_SHOWMAXIMIZED;
    const std::string bytes = BytesOf(maximised);
    StartWith(&bytes);
    EXPECT_TRUE(IsZoomed(Main()));
    Restart();
    EXPECT_TRUE(IsZoomed(Main()));
    Restart();
    const std::optional<WINDOWPLACEMENT> stored = StoredPlacementBytes();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    ExpectRect(stored->rcNormalPosition, maximised.rcNormalPosition);
}

// Once the user gives the window a place and size of their own, that is what is stored.
TEST_F(WindowPlacementTest, AMaximisedWindowFromALargerScreenStoresThePlaceTheUserGivesIt)
{
    WINDOWPLACEMENT maximised = Normal(Sized(40, 30, ScreenWidth() + 500, ScreenHeight() + 400));
    maximised.showCmd = SW_SHOWMAXIMIZED;
    const std::string bytes = BytesOf(maximised);
    StartWith(&bytes);
    ShowWindow(Main(), SW_RESTORE);
    SetWindowPos(Main(), nullptr, 90, 80, 500, 450, SWP_NOZORDER | SWP_NOACTIVATE);
    Restart();
    const std::optional<WINDOWPLACEMENT> stored = StoredPlacementBytes();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    ExpectRect(stored->rcNormalPosition, InWorkspace(Sized(90, 80, 500, 450)));
}

}  // namespace
