// WindowOuterWidth and WindowOuterHeight: the screen rectangle, frame and caption included.
#include "gui/window/window_outer_size.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "gui/core/window_handle.h"

namespace {

TEST(WindowOuterSize, IsZeroForWhatIsNoWindow)
{
    static const int32_t notWindows[] = {0, 1, 0x7FFF0000};
    for (int32_t value : notWindows) {
        SCOPED_TRACE(value);
        EXPECT_EQ(WindowOuterWidth(value), 0);
        EXPECT_EQ(WindowOuterHeight(value), 0);
    }
}

TEST(WindowOuterSize, CountsTheFrameAndTheCaption)
{
    HWND window = CreateWindowExA(0, "STATIC", "outer", WS_OVERLAPPEDWINDOW, 20, 40, 400, 300, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(WindowOuterWidth(HandleValue(window)), 400);
    EXPECT_EQ(WindowOuterHeight(HandleValue(window)), 300);
    EXPECT_LT(client.bottom, 300);  // the caption is inside the outer height
    DestroyWindow(window);
}

}  // namespace
