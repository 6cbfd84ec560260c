// WideWindowText.
#include "gui/wide_window_text.h"

std::wstring WideWindowText(HWND window)
{
    // The length may count more than the text holds (a window may answer generously).
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
