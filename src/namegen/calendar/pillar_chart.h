// A birth's four pillars and the counts of their five elements.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "namegen/calendar/birth_moment.h"
#include "namegen/calendar/four_pillars.h"
#include "namegen/calendar/stem_branch.h"

struct BirthChart {
    Pillar year, month, day, hour;
    bool hourKnown = false;
    std::array<uint8_t, 5> plainCounts{};       // over the 8 (6 without the hour) characters
    std::array<uint8_t, 5> withHiddenCounts{};  // stems, branches and every hidden stem once each
    uint8_t lackingPlain = 0;                   // ElementBit of each element whose plain count is 0
    uint8_t lackingWithHidden = 0;
};

// Only for a birth that CheckBirth accepts.
BirthChart ChartOf(const BirthMoment& birth);

// The chart of pillars already counted (the hour's left out when it is unknown).
BirthChart ChartOfPillars(const FourPillars& pillars, bool hourKnown);

// The pillars one space apart, "庚午 戊寅 庚子 壬午", with 时辰不详 in the hour's place (GBK).
std::string PillarsText(const BirthChart& chart);
