// The 吉, 半吉 or 凶 of a grid's number, from the table of eighty-one numbers (八十一数理).
#pragma once

#include <cstdint>

enum class Fortune : uint8_t { Good, HalfGood, Bad };

// The number the table is read at: above 81, 80 is taken away until it is 81 or less.
int32_t FortuneNumber(int32_t grid);

// The grade of a grid (any positive number); 0 and below are Bad.
Fortune FortuneOf(int32_t grid);

// 吉, 半吉 or 凶 (GBK).
const char* FortuneWord(Fortune fortune);
