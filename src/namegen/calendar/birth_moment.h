// A child's birth as the family gives it: the date and clock time, where the clock stood, and the
// conventions the chart is to follow.
#pragma once

#include <cstdint>

// Where the day pillar changes: at 23:00 (the 子 hour belongs to the next day) or at midnight.
enum class ZiHourRule : uint8_t { DayChangesAt23 = 0, DayChangesAtMidnight = 1 };  // registry DWORD 0 / 1

// Which of the two, where a clock hour happened twice: Earlier is still summer time.
enum class RepeatedHour : uint8_t { None = 0, Earlier = 1, Later = 2 };

struct BirthMoment {
    int32_t year = 0, month = 0, day = 0;  // Gregorian date on the clock
    bool hourKnown = false;                // false: 时辰不详
    int32_t hour = 0, minute = 0;          // the clock's time, when hourKnown
    bool beijingClock = true;              // 北京时间, China's summer time taken off where it was in force
    int32_t utcOffsetMinutes = 480;        // when !beijingClock: the clock's standard offset east of UTC
    bool trueSolarTime = false;
    double longitude = 0;                  // east longitude, -180..180, when trueSolarTime
    ZiHourRule ziRule = ZiHourRule::DayChangesAt23;
    RepeatedHour repeated = RepeatedHour::None;  // which of the two, where a clock hour happened twice
};
