// What keeps a birth from being one: each problem, the hour summer time skipped, the hour it
// repeated, and the range's first and last days.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "namegen/calendar/birth_check.h"
#include "support/gbk.h"
#include "support/stored_birth.h"

namespace {

BirthMoment Typed(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute)
{
    BirthMoment birth;
    birth.year = year;
    birth.month = month;
    birth.day = day;
    birth.hourKnown = true;
    birth.hour = hour;
    birth.minute = minute;
    return birth;
}

TEST(BirthCheck, EachProblemWithTheLineThatNamesIt)
{
    BirthMoment badOffset = Typed(2000, 1, 1, 12, 0);
    badOffset.beijingClock = false;
    badOffset.utcOffsetMinutes = 15 * 60;
    BirthMoment badLongitude = Typed(2000, 1, 1, 12, 0);
    badLongitude.trueSolarTime = true;
    badLongitude.longitude = 181;
    BirthMoment noLongitude = badLongitude;
    noLongitude.longitude = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        BirthMoment birth;
        BirthProblem problem;
        const char8_t* text;
    };
    const Case cases[] = {
        {Typed(2023, 2, 29, 12, 0), BirthProblem::NoSuchDate, u8"没有这一天：2023 年 2 月 29 日"},
        {Typed(2023, 4, 31, 12, 0), BirthProblem::NoSuchDate, u8"没有这一天：2023 年 4 月 31 日"},
        {Typed(2023, 13, 1, 12, 0), BirthProblem::NoSuchDate, u8"没有这一天：2023 年 13 月 1 日"},
        {Typed(1900, 12, 31, 12, 0), BirthProblem::OutOfRange, u8"日期 1900-12-31 超出范围：只能在 1901-01-01 至 2099-12-31 之间"},
        {Typed(2100, 1, 1, 12, 0), BirthProblem::OutOfRange, u8"日期 2100-01-01 超出范围：只能在 1901-01-01 至 2099-12-31 之间"},
        {Typed(2000, 1, 1, 24, 0), BirthProblem::NoSuchTime, u8"没有这个时刻：24 时 0 分（时在 0 至 23，分在 0 至 59）"},
        {Typed(2000, 1, 1, 12, 60), BirthProblem::NoSuchTime, u8"没有这个时刻：12 时 60 分（时在 0 至 23，分在 0 至 59）"},
        {badOffset, BirthProblem::BadOffset, u8"时区偏移超出范围：只能在 UTC-14:00 至 UTC+14:00 之间"},
        {badLongitude, BirthProblem::BadLongitude, u8"经度超出范围：东经只能在 -180 至 180 度之间"},
        {noLongitude, BirthProblem::BadLongitude, u8"经度超出范围：东经只能在 -180 至 180 度之间"},
        // Summer time began at 02:00 on 1988-04-17 and at midnight on 1919-04-13.
        {Typed(1988, 4, 17, 2, 30), BirthProblem::SkippedClockTime,
         u8"北京时间 1988-04-17 02:30 不存在：那天 02:00 开始夏令时，时钟直接拨到 03:00"},
        {Typed(1988, 4, 17, 2, 0), BirthProblem::SkippedClockTime,
         u8"北京时间 1988-04-17 02:00 不存在：那天 02:00 开始夏令时，时钟直接拨到 03:00"},
        {Typed(1919, 4, 13, 0, 15), BirthProblem::SkippedClockTime,
         u8"北京时间 1919-04-13 00:15 不存在：那天 00:00 开始夏令时，时钟直接拨到 01:00"},
        // It ended at 02:00 on 1988-09-11 (back to 01:00) and at midnight on 1945-09-02 (back to 23:00).
        {Typed(1988, 9, 11, 1, 30), BirthProblem::RepeatedHourUnanswered,
         u8"北京时间 1988-09-11 01:30 有两次：那天 02:00 夏令时结束，时钟拨回 01:00；请选是夏令时的前一次还是标准时间的后一次"},
        {Typed(1945, 9, 1, 23, 0), BirthProblem::RepeatedHourUnanswered,
         u8"北京时间 1945-09-01 23:00 有两次：1945-09-02 00:00 夏令时结束，时钟拨回 23:00；请选是夏令时的前一次还是标准时间的后一次"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.text)));
        const BirthCheck check = CheckBirth(c.birth);
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(Utf8(check.text), Utf8(Gbk(c.text)));
    }
}

TEST(BirthCheck, BirthsThatAreBirths)
{
    BirthMoment unknownHour = Typed(1990, 2, 4, 0, 0);
    unknownHour.hourKnown = false;
    BirthMoment otherZone = Typed(1988, 4, 17, 2, 30);  // summer time is the Beijing clock's only
    otherZone.beijingClock = false;
    otherZone.utcOffsetMinutes = 480;
    BirthMoment answered = Typed(1988, 9, 11, 1, 30);
    answered.repeated = RepeatedHour::Earlier;
    BirthMoment answeredLater = answered;
    answeredLater.repeated = RepeatedHour::Later;
    BirthMoment farWest = Typed(2000, 1, 1, 0, 30);
    farWest.trueSolarTime = true;
    farWest.longitude = -180;
    const BirthMoment births[] = {
        Typed(1901, 1, 1, 0, 0), Typed(2099, 12, 31, 23, 59), Typed(2024, 2, 29, 12, 0),
        Typed(1988, 4, 17, 1, 59), Typed(1988, 4, 17, 3, 0), Typed(1988, 9, 11, 0, 59),
        Typed(1988, 9, 11, 2, 0), unknownHour, otherZone, answered, answeredLater, farWest,
        StoredBirth("1991-09-15 01:30 +09:00"), StoredBirth("2000-01-01 12:00", "-14:00", "180"),
    };
    for (const BirthMoment& birth : births) {
        SCOPED_TRACE(std::to_string(birth.year) + "-" + std::to_string(birth.month) + "-" + std::to_string(birth.day) +
                     " " + std::to_string(birth.hour) + ":" + std::to_string(birth.minute));
        const BirthCheck check = CheckBirth(birth);
        EXPECT_EQ(check.problem, BirthProblem::None);
        EXPECT_EQ(check.text, "");
    }
}

TEST(BirthCheck, TheRepeatedHourIsTheLastHourOfSummerTime)
{
    struct Case {
        const char* birth;
        const char* offset;
        bool repeated;
    };
    static const Case cases[] = {
        {"1988-09-11 00:59", "", false}, {"1988-09-11 01:00", "", true},  {"1988-09-11 01:59", "", true},
        {"1988-09-11 02:00", "", false}, {"1991-09-15 01:30", "", true},  {"1986-09-14 01:00", "", true},
        {"1945-09-01 22:59", "", false}, {"1945-09-01 23:59", "", true},  {"1945-09-02 00:00", "", false},
        {"1988-09-11 01:30", "+08:00", false},  // a clock of another zone keeps standard time
        {"1988-09-11", "", false},              // an unknown hour cannot be one
        {"1992-09-13 01:30", "", false},        // no summer time after 1991
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " " + c.offset);
        EXPECT_EQ(IsRepeatedClockHour(StoredBirth(c.birth, c.offset)), c.repeated);
    }
}

}  // namespace
