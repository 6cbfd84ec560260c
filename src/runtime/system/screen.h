// The size of the primary display in pixels.
#pragma once

#include <cstdint>

int32_t ScreenWidth();
int32_t ScreenHeight();
