// WindowOuterWidth and WindowOuterHeight.
#include "gui/window/window_outer_size.h"

#include <windows.h>

namespace {

RECT OuterRectangle(int32_t window)
{
    RECT rect{};
    HWND handle = reinterpret_cast<HWND>(static_cast<intptr_t>(window));
    if (IsWindow(handle)) GetWindowRect(handle, &rect);
    return rect;
}

}  // namespace

int32_t WindowOuterWidth(int32_t window)
{
    RECT rect = OuterRectangle(window);
    return rect.right - rect.left;
}

int32_t WindowOuterHeight(int32_t window)
{
    RECT rect = OuterRectangle(window);
    return rect.bottom - rect.top;
}
