// The committed solar terms and new moons: their order and spacing, and moments published elsewhere.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include <gtest/gtest.h>

#include "namegen/tables/solar_terms_table.h"
#include "support/utc_seconds.h"

namespace {

int64_t TermMoment(int32_t year, int32_t index)
{
    return SolarTermMoments[(year - SolarTermFirstYear) * 24 + index];
}

TEST(SolarTermsTable, HoldsTheTwentyFourTermsOfEveryYearInOrder)
{
    ASSERT_EQ(SolarTermCount, 201u * 24);
    // The first 小寒 and the last 冬至 fall in their own months.
    EXPECT_GE(SolarTermMoments[0], UtcSeconds(1900, 1, 5, 0, 0));
    EXPECT_LT(SolarTermMoments[0], UtcSeconds(1900, 1, 7, 0, 0));
    EXPECT_GE(SolarTermMoments[SolarTermCount - 1], UtcSeconds(2100, 12, 21, 0, 0));
    EXPECT_LT(SolarTermMoments[SolarTermCount - 1], UtcSeconds(2100, 12, 23, 0, 0));
    // The Sun takes 14.7 to 15.8 days over 15 degrees (fastest in January, slowest in July).
    for (uint32_t i = 1; i < SolarTermCount; ++i) {
        SCOPED_TRACE(i);
        const int64_t gap = SolarTermMoments[i] - SolarTermMoments[i - 1];
        EXPECT_GT(gap, 14 * 86400 + 16 * 3600);
        EXPECT_LT(gap, 15 * 86400 + 20 * 3600);
    }
}

// The equinoxes and solstices as the USNO prints them, to the minute. Its minutes are rounded and
// were worked out years ahead on the Delta T then foreseen, so a few seconds each side are allowed;
// leaving out aberration or nutation would move a moment by minutes.
TEST(SolarTermsTable, EquinoxesAndSolsticesAreThoseOfTheAlmanac)
{
    struct Case {
        int32_t year, index, month, day, hour, minute;
    };
    static const Case cases[] = {
        {2000, 5, 3, 20, 7, 35},  {2000, 11, 6, 21, 1, 48},  {2000, 17, 9, 22, 17, 27},
        {2000, 23, 12, 21, 13, 37}, {2024, 5, 3, 20, 3, 6},  {2024, 11, 6, 20, 20, 51},
        {2024, 17, 9, 22, 12, 44}, {2024, 23, 12, 21, 9, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const int64_t printed = UtcSeconds(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_LE(std::llabs(TermMoment(c.year, c.index) - printed), 40);
    }
}

TEST(SolarTermsTable, SpringBeginsAtTheSecondsTheChartsTurnOn)
{
    // 2024's 立春 at 16:27:07 Beijing time, 1990's at 10:13:59 (its 10:14 to the minute).
    EXPECT_EQ(TermMoment(2024, 2), UtcSeconds(2024, 2, 4, 8, 27, 7));
    EXPECT_EQ(TermMoment(1990, 2), UtcSeconds(1990, 2, 4, 2, 13, 59));
}

TEST(SolarTermsTable, NewMoonsCoverTheYearsALunarCalendarNeeds)
{
    ASSERT_GT(NewMoonCount, 2400u);
    EXPECT_LT(NewMoonMoments[0], UtcSeconds(1899, 12, 1, 0, 0));
    EXPECT_GE(NewMoonMoments[1], UtcSeconds(1899, 12, 1, 0, 0));
    EXPECT_GT(NewMoonMoments[NewMoonCount - 1], UtcSeconds(2101, 2, 1, 0, 0));
    EXPECT_LE(NewMoonMoments[NewMoonCount - 2], UtcSeconds(2101, 2, 1, 0, 0));
    // A lunation lasts 29.27 to 29.84 days.
    for (uint32_t i = 1; i < NewMoonCount; ++i) {
        SCOPED_TRACE(i);
        const int64_t gap = NewMoonMoments[i] - NewMoonMoments[i - 1];
        EXPECT_GT(gap, 29 * 86400 + 6 * 3600);
        EXPECT_LT(gap, 29 * 86400 + 21 * 3600);
    }
    // The new moon of 2000-01-06 18:14 UTC and the one before the 2024 spring festival,
    // 2024-02-09 22:59 UTC (2024-02-10 06:59 Beijing time, 正月初一).
    const int64_t* end = NewMoonMoments + NewMoonCount;
    for (const int64_t expected : {UtcSeconds(2000, 1, 6, 18, 14), UtcSeconds(2024, 2, 9, 22, 59)}) {
        const int64_t* nearest = std::lower_bound(NewMoonMoments, end, expected - 60);
        ASSERT_NE(nearest, end);
        EXPECT_LE(std::llabs(*nearest - expected), 60);
    }
}

}  // namespace
