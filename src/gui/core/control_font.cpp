// SetControlFont: every control gets a font object of its own.
#include "gui/core/control_font.h"

#include <windows.h>

#include <string>

#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"

const char* const ControlFontFace = "宋体";

namespace {

// The system's message font at the given height, for a system without the face asked for.
HFONT MessageFont(int32_t height)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
    metrics.lfMessageFont.lfHeight = height;
    metrics.lfMessageFont.lfWidth = 0;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Looked up once a face: every control asks for the same one.
bool FaceAvailable(const char* face)
{
    static std::string lastFace;
    static bool lastAnswer = false;
    if (face != lastFace) {
        lastFace = face;
        lastAnswer = HasFontFace(face);
    }
    return lastAnswer;
}

}  // namespace

HFONT CreateControlFont(const char* face, int32_t height)
{
    const char* name = face ? face : "";
    return FaceAvailable(name) ? CreateFontWithFace(height, GB2312_CHARSET, name) : MessageFont(height);
}

void SetControlFont(int32_t window, const char* face, Optional<int32_t> height)
{
    HWND target = AsWindow(window);
    auto previous = reinterpret_cast<HGDIOBJ>(SendMessageW(target, WM_GETFONT, 0, 0));
    HFONT font = CreateControlFont(face, height.Or(20));
    SendMessageW(target, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The window's previous font is its own (an earlier SetControlFont) or none; stock fonts
    // ignore DeleteObject, and for none the call fails harmlessly.
    DeleteObject(previous);
}
