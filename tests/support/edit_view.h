// What part of a multi-line edit box's text is in view.
#pragma once

#include <windows.h>

#include <cstdint>

// EM_GETFIRSTVISIBLELINE: the line at the top of the box, counted from 0.
int32_t FirstVisibleLineOf(HWND box);

// The last line the box shows whole, from the height of its lines and of its client area.
int32_t LastVisibleLineOf(HWND box);
