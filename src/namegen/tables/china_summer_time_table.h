// The intervals of China's summer time (generated: china_summer_time_table.cpp).
#pragma once

#include <cstdint>

// One interval of summer time: from startUtc (the first second in it) up to endUtc (the first
// second after it), UTC seconds since 1970, the clocks at offsetMinutes east of UTC.
struct SummerTimeInterval { int64_t startUtc, endUtc; int32_t offsetMinutes; };
// In order, from the tz database's Asia/Shanghai (1919, 1940-1949, 1986-1991).
extern const SummerTimeInterval ChinaSummerTime[];
extern const uint32_t ChinaSummerTimeCount;
