// WebBrowserBox with atl.dll present: the library loaded by the first Create, Create's defaults
// and choices, Destroy.
#include "gui/controls/web_browser_box.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "gui/core/control_registry.h"
#include "gui/controls/edit_box.h"
#include "gui/core/subclassing.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"
#include "support/system_paths.h"
#include "support/window_texts.h"

namespace {

constexpr int32_t browserStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;

// The child's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND child)
{
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class WebBrowserBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateRegistries();
        MainWindowHandle = 0;
        ModuleInstance = HandleValue(GetModuleHandleA(nullptr));
        parentObject = Window::Construct();
        WindowCreateArguments arguments;
        arguments.caption = "parent";
        arguments.left = 0;
        arguments.top = 0;
        arguments.width = 400;
        arguments.height = 300;
        parent = parentObject->Create(arguments);
        ASSERT_NE(parent, 0);
        box = WebBrowserBox::Construct();
    }
    void TearDown() override
    {
        // The host's windows go first, as at the program's end.
        DestroyWindow(AsWindow(parent));
        MSG quit;
        while (PeekMessageA(&quit, nullptr, 0, 0, PM_REMOVE)) {
        }
        box->Destroy();
        ReleaseObject(box);
        parentObject->Destroy();
        ReleaseObject(parentObject);
        FreeRegistries();
        MainWindowHandle = 0;
    }

    Window* parentObject = nullptr;
    int32_t parent = 0;
    WebBrowserBox* box = nullptr;
};

TEST_F(WebBrowserBoxTest, TheFirstCreateLoadsTheLibraryAndFindsItsInitialiser)
{
    EXPECT_EQ(box->handle, 0);
    EXPECT_EQ(box->atlModule, 0) << "loaded before it was needed";
    EXPECT_EQ(box->atlInitAddress, 0);
    EXPECT_EQ(box->defaultStyle, browserStyle);
    ASSERT_GT(box->Create(parent), 0);
    EXPECT_NE(box->atlModule, 0);
    EXPECT_EQ(box->atlModule, HandleValue(GetModuleHandleA("atl.dll")));
    EXPECT_EQ(box->atlInitAddress,
              static_cast<int32_t>(reinterpret_cast<intptr_t>(GetProcAddress(GetModuleHandleA("atl.dll"), "AtlAxWinInit"))));
    EXPECT_EQ(box->defaultStyle, browserStyle);
    const std::wstring loaded = ModulePath(AsInstance(box->atlModule));
    EXPECT_EQ(lstrcmpiW(loaded.c_str(), (SystemFolder() + L"\\atl.dll").c_str()), 0)
        << GbkOfWide(loaded) << ": not the system's";
    WNDCLASSEXA host{};
    host.cbSize = sizeof host;
    EXPECT_TRUE(GetClassInfoExA(nullptr, "AtlAxWin", &host) || GetClassInfoExA(GetModuleHandleA("atl.dll"), "AtlAxWin", &host))
        << "AtlAxWinInit made the host class available";
}

TEST_F(WebBrowserBoxTest, CreateWithDefaultsFillsTheParentLessItsMargins)
{
    int32_t expectedId = RegistryCount(ControlRegistry) + 1;
    int32_t handle = box->Create(parent);
    ASSERT_GT(handle, 0);
    HWND window = AsWindow(handle);
    EXPECT_EQ(ClassNameOf(window), "AtlAxWin");
    EXPECT_EQ(WindowTextOf(window), DefaultPageAddress);
    RECT place = PlaceInParent(window);
    EXPECT_EQ(place.left, 10);
    EXPECT_EQ(place.top, 30);
    EXPECT_EQ(place.right - place.left, 370);
    EXPECT_EQ(place.bottom - place.top, 210);
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & browserStyle, browserStyle);
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(box->assignedId, expectedId);
    EXPECT_EQ(box->id, expectedId);
    EXPECT_EQ(GetDlgCtrlID(window), expectedId);
    EXPECT_EQ(RegistryCount(ControlRegistry), expectedId);
    EXPECT_EQ(RegistryEntryAt(ControlRegistry, expectedId)->handle, handle);
    EXPECT_EQ(box->Handle(), handle);
}

TEST_F(WebBrowserBoxTest, CreateTakesTheGivenPagePlaceAndEdge)
{
    const char address[] = "res://tovira.exe/Hello.htm";
    int32_t handle = box->Create(parent, address, 5, 315, 280, 55, {}, false);
    ASSERT_GT(handle, 0);
    HWND window = AsWindow(handle);
    EXPECT_EQ(WindowTextOf(window), address);
    RECT place = PlaceInParent(window);
    EXPECT_EQ(place.left, 5);
    EXPECT_EQ(place.top, 315);
    EXPECT_EQ(place.right - place.left, 280);
    EXPECT_EQ(place.bottom - place.top, 55);
    EXPECT_NE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(WebBrowserBoxTest, ANegativeParentIsTheParentAndIsSubclassedOnce)
{
    int32_t handle = box->Create(-parent);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(GetParent(AsWindow(handle)), AsWindow(parent));
    EXPECT_EQ(ArrayElementCount(SubclassRegistry), 1);
    EXPECT_EQ(GetWindowLongW(AsWindow(parent), GWL_WNDPROC), reinterpret_cast<LONG>(&SubclassProcedure));
    WebBrowserBox* second = WebBrowserBox::Construct();
    EXPECT_GT(second->Create(-parent), 0);
    EXPECT_EQ(ArrayElementCount(SubclassRegistry), 1) << "a window is subclassed once";
    DestroyWindow(AsWindow(parent));
    second->Destroy();
    ReleaseObject(second);
}

// atl.dll is never freed: its window class stays registered with its code after every host
// window is gone, and a new host window made after the Destroy still works.
TEST_F(WebBrowserBoxTest, DestroyClearsTheCommonFieldsAndKeepsTheLibrary)
{
    ASSERT_GT(box->Create(parent), 0);
    int32_t module = box->atlModule;
    DestroyWindow(AsWindow(parent));
    box->Destroy();
    EXPECT_EQ(box->handle, 0);
    EXPECT_EQ(box->id, 0);
    EXPECT_EQ(box->atlModule, module);
    EXPECT_EQ(box->defaultStyle, browserStyle);
    EXPECT_EQ(GetModuleHandleA("atl.dll"), AsInstance(module));
    WNDCLASSA hostClass{};
    EXPECT_TRUE(GetClassInfoA(AsInstance(module), "AtlAxWin", &hostClass));
    HWND host = CreateWindowExA(0, "AtlAxWin", "about:blank", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(host, nullptr);
    if (host) DestroyWindow(host);
}

// The way out by the exit button or a fatal fault: tear-down runs with every window still there.
TEST_F(WebBrowserBoxTest, DestroyKeepsTheLibraryWhileTheHostWindowLives)
{
    HWND window = AsWindow(box->Create(parent));
    ASSERT_NE(window, nullptr);
    box->Destroy();
    EXPECT_EQ(box->handle, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_NE(GetModuleHandleA("atl.dll"), nullptr) << "freed under a live host window";
}

}  // namespace
