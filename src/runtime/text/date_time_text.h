// Date-times (days since 1899-12-30 00:00) written out as a Chinese date and time of day.
#pragma once

#include <string>

// "%d年%d月%d日", then the time to the nearest second without its trailing zero parts:
// "%d时%d分%d秒", "%d时%d分", "%d时" or nothing. No number is zero-padded; a time within half
// a second of midnight after the day counts as 24时. Days beyond DateTimeDayLimit either way,
// and NaN, have no calendar date: the result is empty.
std::string FormatDateTime(double days);

// 2^53: beyond it a double no longer holds every whole day.
constexpr double DateTimeDayLimit = 9007199254740992.0;
