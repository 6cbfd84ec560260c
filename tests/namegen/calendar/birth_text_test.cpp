// The stored forms of a birth: what is read back, what is refused, and the forms written.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "namegen/calendar/birth_text.h"
#include "support/gbk.h"

namespace {

TEST(BirthText, MomentsReadAndWrittenBack)
{
    struct Case {
        const char* text;
        int32_t year, month, day;
        bool hourKnown;
        int32_t hour, minute;
        RepeatedHour repeated;
    };
    static const Case cases[] = {
        {"1990-02-04 11:30", 1990, 2, 4, true, 11, 30, RepeatedHour::None},
        {"1990-02-04", 1990, 2, 4, false, 0, 0, RepeatedHour::None},
        {"2000-01-01 00:00", 2000, 1, 1, true, 0, 0, RepeatedHour::None},
        {"2024-02-29 23:59", 2024, 2, 29, true, 23, 59, RepeatedHour::None},
        {"1991-09-15 01:30 +09:00", 1991, 9, 15, true, 1, 30, RepeatedHour::Earlier},
        {"1991-09-15 01:30 +08:00", 1991, 9, 15, true, 1, 30, RepeatedHour::Later},
        // The range is the check's to judge, not the form's.
        {"1850-06-01", 1850, 6, 1, false, 0, 0, RepeatedHour::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<StoredBirthDate> read = ParseBirthMomentText(c.text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->year, c.year);
        EXPECT_EQ(read->month, c.month);
        EXPECT_EQ(read->day, c.day);
        EXPECT_EQ(read->hourKnown, c.hourKnown);
        EXPECT_EQ(read->hour, c.hour);
        EXPECT_EQ(read->minute, c.minute);
        EXPECT_EQ(read->repeated, c.repeated);

        BirthMoment birth;
        birth.year = c.year;
        birth.month = c.month;
        birth.day = c.day;
        birth.hourKnown = c.hourKnown;
        birth.hour = c.hour;
        birth.minute = c.minute;
        birth.repeated = c.repeated;
        EXPECT_EQ(BirthMomentText(birth), c.text);
    }
}

TEST(BirthText, MalformedMomentsAreNoBirth)
{
    static const char* const cases[] = {
        "",
        "1990-2-4 11:30",
        "1990-02-04 11:30 ",
        " 1990-02-04",
        "1990-02-04T11:30",
        "1990/02/04",
        "1990-02-30",          // no such day
        "2023-02-29",          // not a leap year
        "1990-13-01",
        "1990-00-10",
        "1990-02-04 24:00",
        "1990-02-04 11:60",
        "1990-02-04 11",
        "1990-02-04 11:30 +07:00",  // a repeated hour's answer is summer time or standard time only
        "1990-02-04 11:30 09:00",
        "1990-02-04 11:30+09:00",
        "+990-02-04",
        "1990-02-04 1a:30",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseBirthMomentText(text));
    }
}

TEST(BirthText, UtcOffsets)
{
    struct Case {
        const char* text;
        std::optional<int32_t> minutes;
    };
    static const Case cases[] = {
        {"+08:00", 480},  {"-05:00", -300}, {"+05:30", 330}, {"-09:30", -570}, {"+00:00", 0},
        {"+14:00", 840},  {"-14:00", -840}, {"+14:01", {}},  {"+15:00", {}},   {"08:00", {}},
        {"+8:00", {}},    {"+08:60", {}},   {"+08:00 ", {}}, {"", {}},         {"+0800", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseUtcOffsetText(c.text), c.minutes);
        if (c.minutes) {
            EXPECT_EQ(UtcOffsetText(*c.minutes), c.text);
        }
    }
    EXPECT_EQ(UtcOffsetText(0), "+00:00");
    EXPECT_EQ(UtcOffsetText(-210), "-03:30");
}

TEST(BirthText, Longitudes)
{
    struct Case {
        const char* text;
        std::optional<double> degrees;
    };
    static const Case cases[] = {
        {"116.4", 116.4}, {"-74.0", -74.0}, {"180", 180.0}, {"-180", -180.0}, {"0", 0.0},
        {"87.62", 87.62}, {"180.1", {}},    {"-181", {}},   {"1e2", {}},     {"116,4", {}},
        {" 116.4", {}},   {"116.", {}},     {".5", {}},     {"", {}},        {"-", {}},
        {"+116.4", {}},   {"1160", {}},     {"nan", {}},    {"inf", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLongitudeText(c.text), c.degrees);
    }
    EXPECT_EQ(LongitudeText(116.4), "116.4");
    EXPECT_EQ(LongitudeText(-74), "-74");
    EXPECT_EQ(LongitudeText(87.62), "87.62");
    EXPECT_EQ(LongitudeText(-0.0), "0");
    EXPECT_EQ(ParseLongitudeText(LongitudeText(123.456)), 123.456);
    EXPECT_EQ(Utf8(LongitudeName(116.4)), Utf8(Gbk(u8"东经 116.4°")));
    EXPECT_EQ(Utf8(LongitudeName(-74)), Utf8(Gbk(u8"西经 74°")));
    EXPECT_EQ(Utf8(LongitudeName(0)), Utf8(Gbk(u8"东经 0°")));
}

}  // namespace
