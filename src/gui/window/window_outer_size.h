// The size of a window's screen rectangle, frame and caption included.
#pragma once

#include <cstdint>

// 0 when window is not a window.
int32_t WindowOuterWidth(int32_t window);
int32_t WindowOuterHeight(int32_t window);
