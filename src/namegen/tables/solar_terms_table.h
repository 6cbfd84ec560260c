// The solar terms and the new moons, as UTC seconds (generated: solar_terms_table.cpp).
#pragma once

#include <cstdint>

// The 24 solar terms from 1900 to 2100 in order, as seconds of UTC since 1970-01-01 00:00:00
// (negative before 1970), each the whole second it falls in. Entry 0 is 1900's 小寒 (the Sun at
// 285°); entry i is at (285 + 15 i) mod 360 degrees; the last entry is 2100's 冬至 (270°).
extern const int64_t SolarTermMoments[];
extern const uint32_t SolarTermCount;        // 201 * 24
inline constexpr int32_t SolarTermFirstYear = 1900;
// New moons (the Moon's and the Sun's apparent geocentric ecliptic longitudes equal), UTC
// seconds since 1970, from the last one before 1899-12-01 to the first one after 2101-02-01.
extern const int64_t NewMoonMoments[];
extern const uint32_t NewMoonCount;
