// The lines an edit box shows.
#include "support/edit_view.h"

namespace {

// The top of a line in the box's client area.
int32_t LineTop(HWND box, int32_t line)
{
    const LRESULT character = SendMessageA(box, EM_LINEINDEX, line, 0);
    return static_cast<short>(HIWORD(SendMessageA(box, EM_POSFROMCHAR, character, 0)));
}

}  // namespace

int32_t FirstVisibleLineOf(HWND box) { return static_cast<int32_t>(SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0)); }

int32_t LastVisibleLineOf(HWND box)
{
    const int32_t first = FirstVisibleLineOf(box);
    const int32_t top = LineTop(box, first);
    const int32_t height = LineTop(box, first + 1) - top;
    RECT client{};
    GetClientRect(box, &client);
    return height > 0 ? first + (client.bottom - top) / height - 1 : first;
}
