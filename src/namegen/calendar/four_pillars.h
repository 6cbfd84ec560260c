// The four pillars of a moment: the year and month by the solar terms' moments, the day and hour
// by the chart's clock and the 子时 rule.
#pragma once

#include <cstdint>

#include "namegen/calendar/birth_moment.h"
#include "namegen/calendar/stem_branch.h"

struct FourPillars {
    Pillar year, month, day, hour;
    bool operator==(const FourPillars&) const = default;
};

// utc: the moment, compared with the terms; chartClock: the clock the day and the hour are read
// from, as seconds since 1970 on it. The hour pillar is left 甲子 when the hour is unknown.
FourPillars PillarsAt(int64_t utc, int64_t chartClock, bool hourKnown, ZiHourRule rule);

// The pillar year a moment belongs to: the Gregorian year whose 立春 it is at or after.
int32_t PillarYearAt(int64_t utc);
