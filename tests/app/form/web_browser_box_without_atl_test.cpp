// WebBrowserBox when atl.dll cannot be loaded: run with the library switched off in Wine.
#include "gui/controls/web_browser_box.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "gui/core/control_registry.h"
#include "gui/controls/edit_box.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"

namespace {

TEST(WebBrowserBoxWithoutAtl, ConstructsQuietlyAndCreatesNothingWithoutConsumingAnId)
{
    if (HMODULE present = LoadLibraryA("atl.dll")) {
        FreeLibrary(present);
        GTEST_SKIP() << "atl.dll loads here; this test runs with WINEDLLOVERRIDES=atl= (switched off)";
    }
    CreateRegistries();
    MainWindowHandle = 0;
    ModuleInstance = HandleValue(GetModuleHandleA(nullptr));
    Window* parent = Window::Construct();
    WindowCreateArguments arguments;
    arguments.width = 400;
    arguments.height = 300;
    ASSERT_NE(parent->Create(arguments), 0);

    WebBrowserBox* box = WebBrowserBox::Construct();
    EXPECT_EQ(box->atlModule, 0);
    EXPECT_EQ(box->atlInitAddress, 0);
    EXPECT_EQ(box->defaultStyle, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL) << "set whatever the library did";

    int32_t count = RegistryCount(ControlRegistry);
    EXPECT_EQ(box->Create(parent->Handle()), 0);
    EXPECT_EQ(box->atlModule, 0) << "nothing loaded";
    EXPECT_EQ(box->assignedId, count + 1);
    EXPECT_EQ(box->handle, 0);
    EXPECT_EQ(RegistryCount(ControlRegistry), count);
    EXPECT_EQ(FindWindowExA(AsWindow(parent->Handle()), nullptr, "AtlAxWin", nullptr), nullptr);

    EditBox* next = EditBox::Construct();
    ASSERT_NE(next->Create(parent->Handle()), 0);
    EXPECT_EQ(next->id, count + 1) << "the next control gets the id the panel took";

    DestroyWindow(AsWindow(parent->Handle()));
    MSG quit;
    while (PeekMessageA(&quit, nullptr, 0, 0, PM_REMOVE)) {
    }
    for (ControlObject* object : {static_cast<ControlObject*>(next), static_cast<ControlObject*>(box),
                                  static_cast<ControlObject*>(parent)}) {
        object->Destroy();
        ReleaseObject(object);
    }
    FreeRegistries();
    MainWindowHandle = 0;
}

}  // namespace
