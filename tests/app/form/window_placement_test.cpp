// The main window's placement across a restart of the form, and the stored values that must
// leave the window at its usual place.
#include "app/form/window_placement.h"

#include <windows.h>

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

}  // namespace
