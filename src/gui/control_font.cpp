// SetControlFont: every control gets a font object of its own.
#include "gui/control_font.h"

#include <windows.h>

#include "gui/window_handle.h"

const char* const ControlFontFace = "宋体";

void SetControlFont(int32_t window, const char* face, Optional<int32_t> height)
{
    HWND target = AsWindow(window);
    auto previous = reinterpret_cast<HGDIOBJ>(SendMessageA(target, WM_GETFONT, 0, 0));
    HFONT font = CreateFontA(height.Or(20), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, GB2312_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             face ? face : "");
    SendMessageA(target, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The window's previous font is its own (an earlier SetControlFont) or none; stock fonts
    // ignore DeleteObject, and for none the call fails harmlessly.
    DeleteObject(previous);
}
