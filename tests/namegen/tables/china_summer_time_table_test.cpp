// The committed intervals of China's summer time: their order, and the days the clocks changed.
#include <cstdint>

#include <gtest/gtest.h>

#include "namegen/tables/china_summer_time_table.h"
#include "support/utc_seconds.h"

namespace {

constexpr int64_t Beijing = 8 * 3600;

// The interval holding a moment, or null.
const SummerTimeInterval* IntervalAt(int64_t utc)
{
    for (uint32_t i = 0; i < ChinaSummerTimeCount; ++i) {
        if (ChinaSummerTime[i].startUtc <= utc && utc < ChinaSummerTime[i].endUtc)
            return &ChinaSummerTime[i];
    }
    return nullptr;
}

TEST(ChinaSummerTimeTable, IntervalsFollowEachOtherAnHourAhead)
{
    ASSERT_EQ(ChinaSummerTimeCount, 14u);
    for (uint32_t i = 0; i < ChinaSummerTimeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ChinaSummerTime[i].offsetMinutes, 9 * 60);
        EXPECT_LT(ChinaSummerTime[i].startUtc, ChinaSummerTime[i].endUtc);
        if (i > 0) {
            EXPECT_LT(ChinaSummerTime[i - 1].endUtc, ChinaSummerTime[i].startUtc);
        }
    }
    EXPECT_GE(ChinaSummerTime[0].startUtc, UtcSeconds(1919, 1, 1, 0, 0));
    EXPECT_LT(ChinaSummerTime[ChinaSummerTimeCount - 1].endUtc, UtcSeconds(1992, 1, 1, 0, 0));
}

// Each case is a moment of Beijing standard time and whether the clocks then read an hour ahead.
TEST(ChinaSummerTimeTable, ClocksChangedOnTheDaysTheTzDatabaseGives)
{
    struct Case {
        int32_t year, month, day, hour, minute;
        bool summer;
    };
    static const Case cases[] = {
        // 1986-1991: forward at 02:00 on a Sunday in April or May, back at 02:00 summer time
        // (01:00 standard) on a Sunday in September.
        {1986, 5, 4, 1, 59, false}, {1986, 5, 4, 2, 0, true}, {1986, 9, 14, 0, 59, true},
        {1986, 9, 14, 1, 0, false}, {1988, 6, 15, 12, 30, true}, {1991, 4, 14, 2, 0, true},
        {1991, 9, 15, 0, 30, true}, {1991, 9, 15, 1, 30, false}, {1992, 6, 1, 12, 0, false},
        // 1919 and the 1940s: forward at midnight, back at midnight summer time; 1942-1945 whole.
        {1919, 4, 13, 0, 0, true},  {1919, 9, 30, 22, 59, true}, {1919, 9, 30, 23, 0, false},
        {1943, 12, 31, 12, 0, true}, {1945, 9, 1, 23, 0, false}, {1949, 5, 27, 22, 0, true},
        {1950, 7, 1, 12, 0, false}, {1970, 7, 1, 12, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute);
        const int64_t utc = UtcSeconds(c.year, c.month, c.day, c.hour, c.minute) - Beijing;
        EXPECT_EQ(IntervalAt(utc) != nullptr, c.summer);
    }
}

}  // namespace
