// The Gregorian calendar as a count of days, and a clock's reading as text.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int64_t SecondsPerDay = 86400;

bool IsCivilDate(int32_t year, int32_t month, int32_t day);
int32_t DaysInMonth(int32_t year, int32_t month);

// Days since 1970-01-01 (negative before), for any Gregorian date.
int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day);

struct CivilDate {
    int32_t year, month, day;
};
CivilDate CivilFromDays(int64_t days);

// The whole days in seconds since 1970 (rounding toward the past, before 1970 too).
int64_t FloorDays(int64_t seconds);

// A clock's reading (seconds since 1970 on that clock) as "YYYY-MM-DD HH:MM" or, with seconds,
// "YYYY-MM-DD HH:MM:SS"; TimeText without the date.
std::string DateTimeText(int64_t clockSeconds, bool withSeconds = false);
std::string TimeText(int64_t clockSeconds, bool withSeconds = false);
std::string DateText(int64_t clockSeconds);
