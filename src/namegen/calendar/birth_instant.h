// A birth's clock reading as a moment: summer time taken off, the zone's standard time, and the
// true solar time where it is asked for.
#pragma once

#include <cstdint>

#include "namegen/calendar/birth_moment.h"

struct BirthInstant {
    int64_t utc = 0;            // the moment, seconds since 1970 (an unknown hour: the clock's noon)
    int32_t summerMinutes = 0;  // summer time taken off the clock
    int32_t zoneMinutes = 480;  // the zone's standard offset east of UTC
    int64_t standardClock = 0;  // the zone's standard time, as seconds since 1970 on that clock
    // The clock the day and hour pillars are read from: the standard time, or the true solar
    // time rounded to the minute (the equation's formula is good to a minute, no better).
    int64_t chartClock = 0;
    double longitudeMinutes = 0;  // true solar time: (longitude - the zone's meridian) x 4
    double equationMinutes = 0;   // and the equation of time
};

// Only for a birth that CheckBirth accepts: the hour that happened twice is taken as answered.
BirthInstant InstantOf(const BirthMoment& birth);

// The clock's reading as seconds since 1970 on that clock (an unknown hour: noon).
int64_t ClockSeconds(const BirthMoment& birth);
