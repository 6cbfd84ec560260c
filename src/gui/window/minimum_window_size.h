// The smallest size a window may be dragged or sized to, answered on WM_GETMINMAXINFO.
#pragma once

#include <windows.h>

#include <cstdint>

// From now on window cannot be made smaller than width x height (its outer size, frame included).
void SetMinimumWindowSize(HWND window, int32_t width, int32_t height);

// For the framework's window procedure, before routing: fills a WM_GETMINMAXINFO of a window
// with a minimum and says it is answered (0).
bool AnswerMinimumSize(HWND window, UINT message, LPARAM lParam);

// Forgets every minimum; once at tear-down.
void ForgetMinimumWindowSizes();
