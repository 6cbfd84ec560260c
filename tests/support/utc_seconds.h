// UTC seconds since 1970 of a calendar date and time, for tests of tables kept in such seconds.
#pragma once

#include <cstdint>

// A proleptic Gregorian date and time of day read as UTC; negative before 1970.
int64_t UtcSeconds(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second = 0);
