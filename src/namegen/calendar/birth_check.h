// What keeps a typed birth from being a birth the chart can be counted for.
#pragma once

#include <cstdint>
#include <string>

#include "namegen/calendar/birth_moment.h"

enum class BirthProblem : uint8_t {
    None,
    NoSuchDate,              // 2023-02-30
    OutOfRange,              // before 1901-01-01 or after 2099-12-31
    NoSuchTime,              // 24:00, 12:60
    SkippedClockTime,        // the hour skipped when summer time began
    RepeatedHourUnanswered,  // the hour that happened twice, without saying which
    BadOffset,               // a UTC offset outside -14:00 .. +14:00
    BadLongitude,            // outside -180 .. 180, or not a number
};

struct BirthCheck {
    BirthProblem problem = BirthProblem::None;
    std::string text;  // GBK, one line naming what is wrong; empty when there is no problem
};

BirthCheck CheckBirth(const BirthMoment& birth);

// The birth's clock hour happened twice (the hour before summer time ended, on a Beijing clock).
bool IsRepeatedClockHour(const BirthMoment& birth);
