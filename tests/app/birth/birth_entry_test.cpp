// The birth dialog's fields read as a birth: the forms typed that stand, those refused with
// their line and field, and the calendar's own check where the form stands but the birth cannot.
#include "app/birth/birth_entry.h"

#include <gtest/gtest.h>

#include "namegen/calendar/birth_check.h"
#include "support/gbk.h"

namespace {

BirthEntry Typed(const char8_t* date, const char8_t* time)
{
    BirthEntry entry;
    entry.date = Gbk(date);
    entry.time = Gbk(time);
    return entry;
}

TEST(BirthEntry, TheFormsADateAndATimeMayTake)
{
    struct Case {
        const char8_t* date;
        const char8_t* time;
        int32_t year, month, day, hour, minute;
    };
    static const Case cases[] = {
        {u8"1990-02-04", u8"11:30", 1990, 2, 4, 11, 30},
        {u8"  1990-02-04\t", u8" 11:30 ", 1990, 2, 4, 11, 30},
        {u8"1990/2/4", u8"9:05", 1990, 2, 4, 9, 5},
        {u8"1990.2.4", u8"09:05", 1990, 2, 4, 9, 5},
        {u8"1990年2月4日", u8"23：59", 1990, 2, 4, 23, 59},
        {u8"1990年2月4", u8"0:00", 1990, 2, 4, 0, 0},
        {u8"2099-12-31", u8"23:59", 2099, 12, 31, 23, 59},
        {u8"1901-01-01", u8"00:00", 1901, 1, 1, 0, 0},
        // Typed in an input method's full-width mode.
        {u8"１９９０－０２－０４", u8"１１：３０", 1990, 2, 4, 11, 30},
        {u8"　１９９０／２／４　", u8"　９:０５", 1990, 2, 4, 9, 5},
        {u8"１９９０年２月４日", u8"２３：５９", 1990, 2, 4, 23, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.date)) + " " + Utf8(Gbk(c.time)));
        const BirthReading reading = ReadBirthEntry(Typed(c.date, c.time));
        ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(reading.birth->year, c.year);
        EXPECT_EQ(reading.birth->month, c.month);
        EXPECT_EQ(reading.birth->day, c.day);
        EXPECT_TRUE(reading.birth->hourKnown);
        EXPECT_EQ(reading.birth->hour, c.hour);
        EXPECT_EQ(reading.birth->minute, c.minute);
        EXPECT_TRUE(reading.birth->beijingClock);
        EXPECT_FALSE(reading.birth->trueSolarTime);
        EXPECT_FALSE(reading.repeatedHour);
    }
}

TEST(BirthEntry, FormsThatAreNoDateOrTimeAreNamedWithTheirField)
{
    const std::u8string dateForm = u8"日期须写成 年-月-日，年份四位，如 1990-02-04。";
    const std::u8string timeForm = u8"时间须写成 时:分，分钟两位，如 10:30。";
    struct Case {
        const char8_t* date;
        const char8_t* time;
        std::u8string problem;
        BirthField field;
    };
    const Case cases[] = {
        {u8"", u8"10:30", u8"请填写出生日期，如 1990-02-04。", BirthField::Date},
        {u8"  ", u8"10:30", u8"请填写出生日期，如 1990-02-04。", BirthField::Date},
        {u8"1990-02", u8"10:30", dateForm, BirthField::Date},
        {u8"90-02-04", u8"10:30", dateForm, BirthField::Date},
        {u8"19900-02-04", u8"10:30", dateForm, BirthField::Date},
        {u8"1990-02-04-01", u8"10:30", dateForm, BirthField::Date},
        {u8"1990--02-04", u8"10:30", dateForm, BirthField::Date},
        {u8"1990-02-04x", u8"10:30", dateForm, BirthField::Date},
        {u8"一九九〇年二月四日", u8"10:30", dateForm, BirthField::Date},
        {u8"1990-02-04", u8"", u8"请填写出生时间，如 10:30；不知道时辰请选“时辰不详”。", BirthField::Time},
        {u8"1990-02-04", u8"10:5", timeForm, BirthField::Time},
        {u8"1990-02-04", u8"1030", timeForm, BirthField::Time},
        {u8"1990-02-04", u8"10:30:15", timeForm, BirthField::Time},
        {u8"1990-02-04", u8"10点30分", timeForm, BirthField::Time},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.date)) + " " + Utf8(Gbk(c.time)));
        const BirthReading reading = ReadBirthEntry(Typed(c.date, c.time));
        EXPECT_FALSE(reading.birth);
        EXPECT_EQ(Utf8(reading.problem), Utf8(Gbk(c.problem)));
        EXPECT_EQ(reading.field, c.field);
    }
}

// A date or time of the right form that cannot be: the calendar's line, with the field to put right.
TEST(BirthEntry, DatesAndTimesThatCannotBeGiveTheCalendarsLine)
{
    struct Case {
        const char8_t* date;
        const char8_t* time;
        BirthProblem problem;
        BirthField field;
    };
    static const Case cases[] = {
        {u8"2023-02-29", u8"10:30", BirthProblem::NoSuchDate, BirthField::Date},
        {u8"2023-13-01", u8"10:30", BirthProblem::NoSuchDate, BirthField::Date},
        {u8"2023-04-31", u8"10:30", BirthProblem::NoSuchDate, BirthField::Date},
        {u8"1900-12-31", u8"10:30", BirthProblem::OutOfRange, BirthField::Date},
        {u8"2100-01-01", u8"10:30", BirthProblem::OutOfRange, BirthField::Date},
        {u8"1990-02-04", u8"24:00", BirthProblem::NoSuchTime, BirthField::Time},
        {u8"1990-02-04", u8"12:60", BirthProblem::NoSuchTime, BirthField::Time},
        {u8"1986-05-04", u8"02:30", BirthProblem::SkippedClockTime, BirthField::Time},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.date)) + " " + Utf8(Gbk(c.time)));
        const BirthReading reading = ReadBirthEntry(Typed(c.date, c.time));
        EXPECT_FALSE(reading.birth);
        EXPECT_EQ(reading.field, c.field);
        ASSERT_FALSE(reading.problem.empty());
        // The same line as the calendar's check of the moment typed.
        BirthMoment moment;
        moment.hourKnown = true;
        std::sscanf(Gbk(c.date).c_str(), "%d-%d-%d", &moment.year, &moment.month, &moment.day);
        std::sscanf(Gbk(c.time).c_str(), "%d:%d", &moment.hour, &moment.minute);
        const BirthCheck check = CheckBirth(moment);
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(Utf8(reading.problem), Utf8(check.text));
    }
}

TEST(BirthEntry, AnUnknownHourIgnoresTheTimeBox)
{
    BirthEntry entry = Typed(u8"1990-02-04", u8"not a time");
    entry.hourKnown = false;
    const BirthReading reading = ReadBirthEntry(entry);
    ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
    EXPECT_FALSE(reading.birth->hourKnown);
    EXPECT_EQ(reading.birth->hour, 0);
}

TEST(BirthEntry, TheOffsetAndTheLongitudeCountOnlyWhenChosen)
{
    BirthEntry entry = Typed(u8"2023-11-03", u8"11:05");
    entry.utcOffset = "garbage";
    entry.longitude = "garbage";
    ASSERT_TRUE(ReadBirthEntry(entry).birth);

    entry.beijingClock = false;
    BirthReading reading = ReadBirthEntry(entry);
    EXPECT_FALSE(reading.birth);
    EXPECT_EQ(reading.field, BirthField::UtcOffset);
    EXPECT_EQ(Utf8(reading.problem), Utf8(Gbk(u8"时区须写成标准时与 UTC 之差，如 +09:00 或 -05:30。")));
    entry.utcOffset = " -05:30 ";
    reading = ReadBirthEntry(entry);
    ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
    EXPECT_FALSE(reading.birth->beijingClock);
    EXPECT_EQ(reading.birth->utcOffsetMinutes, -330);
    entry.utcOffset = Gbk(u8"＋０９：００");  // full-width, as an input method types it
    reading = ReadBirthEntry(entry);
    ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
    EXPECT_EQ(reading.birth->utcOffsetMinutes, 540);

    entry.trueSolarTime = true;
    entry.longitude = Gbk(u8"－７４．０");
    reading = ReadBirthEntry(entry);
    ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
    EXPECT_EQ(reading.birth->longitude, -74.0);
    for (const char* longitude : {"garbage", "180.5", "-181", ""}) {
        SCOPED_TRACE(longitude);
        entry.longitude = longitude;
        reading = ReadBirthEntry(entry);
        EXPECT_FALSE(reading.birth);
        EXPECT_EQ(reading.field, BirthField::Longitude);
        EXPECT_EQ(Utf8(reading.problem), Utf8(Gbk(u8"经度须是 -180 到 180 之间的数，东经为正，如 116.4。")));
    }
    entry.longitude = "116.4";
    reading = ReadBirthEntry(entry);
    ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
    EXPECT_TRUE(reading.birth->trueSolarTime);
    EXPECT_DOUBLE_EQ(reading.birth->longitude, 116.4);
}

// The clock stood at 01:30 twice on 1991-09-15: the reading asks, and keeps the answer there only.
TEST(BirthEntry, ARepeatedHourIsAskedAndItsAnswerKeptOnlyThere)
{
    BirthEntry entry = Typed(u8"1991-09-15", u8"01:30");
    BirthReading reading = ReadBirthEntry(entry);
    EXPECT_TRUE(reading.repeatedHour);
    EXPECT_FALSE(reading.birth);
    EXPECT_EQ(reading.field, BirthField::RepeatedHour);
    EXPECT_FALSE(reading.problem.empty());
    for (RepeatedHour answer : {RepeatedHour::Earlier, RepeatedHour::Later}) {
        entry.repeated = answer;
        reading = ReadBirthEntry(entry);
        EXPECT_TRUE(reading.repeatedHour);
        ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
        EXPECT_EQ(reading.birth->repeated, answer);
    }
    // An answer left marked from an hour typed before counts for nothing at another hour.
    entry.time = "02:30";
    reading = ReadBirthEntry(entry);
    EXPECT_FALSE(reading.repeatedHour);
    ASSERT_TRUE(reading.birth) << Utf8(reading.problem);
    EXPECT_EQ(reading.birth->repeated, RepeatedHour::None);
}

}  // namespace
