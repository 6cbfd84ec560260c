// The chart of a birth: the pillars at the moments where a convention decides, the clock turned
// into the moment (summer time, other zones, true solar time), the elements counted, and 农历.
#include <cmath>

#include <gtest/gtest.h>

#include "namegen/calendar/birth_conventions.h"
#include "namegen/calendar/birth_instant.h"
#include "namegen/calendar/civil_days.h"
#include "namegen/calendar/equation_of_time.h"
#include "namegen/calendar/lunar_date.h"
#include "namegen/calendar/pillar_chart.h"
#include "support/gbk.h"
#include "support/stored_birth.h"

namespace {

constexpr ZiHourRule At23 = ZiHourRule::DayChangesAt23;
constexpr ZiHourRule AtMidnight = ZiHourRule::DayChangesAtMidnight;

struct ChartCase {
    const char* birth;
    const char* offset;
    const char* longitude;
    ZiHourRule rule;
    const char8_t* pillars;
};

void ExpectPillars(const ChartCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const ChartCase& c = cases[i];
        SCOPED_TRACE(std::string(c.birth) + " " + c.offset + " " + c.longitude + (c.rule == At23 ? " 23" : " 0"));
        EXPECT_EQ(Utf8(PillarsText(ChartOf(StoredBirth(c.birth, c.offset, c.longitude, c.rule)))), Utf8(Gbk(c.pillars)));
    }
}

TEST(BirthChart, TheExamples)
{
    static const ChartCase cases[] = {
        {"1990-02-04 10:00", "", "", At23, u8"己巳 丁丑 庚子 辛巳"},  // before 立春 at 10:14
        {"1990-02-04 11:30", "", "", At23, u8"庚午 戊寅 庚子 壬午"},
        {"2024-02-04 16:27", "", "", At23, u8"癸卯 乙丑 戊戌 庚申"},  // 立春 at 16:27:07
        {"2000-01-01 23:30", "", "", At23, u8"己卯 丙子 己未 甲子"},
        {"2000-01-01 23:30", "", "", AtMidnight, u8"己卯 丙子 戊午 甲子"},
        {"1988-06-15 13:30", "", "", At23, u8"戊辰 戊午 辛丑 甲午"},  // 12:30 standard time
    };
    ExpectPillars(cases, std::size(cases));
}

TEST(BirthChart, TermsTurnTheYearAndMonthAtTheirSecond)
{
    static const ChartCase cases[] = {
        {"2024-02-04 16:27", "", "", At23, u8"癸卯 乙丑 戊戌 庚申"},
        {"2024-02-04 16:28", "", "", At23, u8"甲辰 丙寅 戊戌 庚申"},
        {"2024-03-05 10:22", "", "", At23, u8"甲辰 丙寅 戊辰 丁巳"},  // 惊蛰 at 10:22:4x
        {"2024-03-05 10:23", "", "", At23, u8"甲辰 丁卯 戊辰 丁巳"},
        {"2024-01-06 04:49", "", "", At23, u8"癸卯 甲子 己巳 丙寅"},  // 小寒 at 04:49:2x, the year stays
        {"2024-01-06 04:50", "", "", At23, u8"癸卯 乙丑 己巳 丙寅"},
        // The moment, not the clock, meets the term: 17:27 in Tokyo is 16:27 in Beijing.
        {"2024-02-04 17:27", "+09:00", "", At23, u8"癸卯 乙丑 戊戌 辛酉"},
        {"2024-02-04 17:28", "+09:00", "", At23, u8"甲辰 丙寅 戊戌 辛酉"},
        // True solar time moves the day and hour, never the term's side.
        {"2024-02-04 16:28", "", "90.0", At23, u8"甲辰 丙寅 戊戌 己未"},
    };
    ExpectPillars(cases, std::size(cases));
}

TEST(BirthChart, BothZiHourRules)
{
    static const ChartCase cases[] = {
        {"2000-01-01 22:59", "", "", At23, u8"己卯 丙子 戊午 癸亥"},
        {"2000-01-01 22:59", "", "", AtMidnight, u8"己卯 丙子 戊午 癸亥"},
        {"2000-01-01 23:00", "", "", At23, u8"己卯 丙子 己未 甲子"},
        {"2000-01-01 23:00", "", "", AtMidnight, u8"己卯 丙子 戊午 甲子"},
        {"2000-01-01 23:59", "", "", AtMidnight, u8"己卯 丙子 戊午 甲子"},
        // The early 子 hour is the day's own under both rules.
        {"2000-01-02 00:00", "", "", At23, u8"己卯 丙子 己未 甲子"},
        {"2000-01-02 00:30", "", "", AtMidnight, u8"己卯 丙子 己未 甲子"},
        {"2000-01-02 01:00", "", "", At23, u8"己卯 丙子 己未 乙丑"},
        // The day count: 2000-01-01 is 戊午, and sixty days on the cycle comes round.
        {"2000-03-01 12:00", "", "", At23, u8"庚辰 戊寅 戊午 戊午"},
        {"1999-12-31 12:00", "", "", At23, u8"己卯 丙子 丁巳 丙午"},
    };
    ExpectPillars(cases, std::size(cases));
}

TEST(BirthChart, SummerTimeStartAndEnd)
{
    static const ChartCase cases[] = {
        // The clock went from 02:00 to 03:00: 03:00 in summer time is 02:00 standard, still 丑.
        {"1988-04-17 01:59", "", "", At23, u8"戊辰 丙辰 壬寅 辛丑"},
        {"1988-04-17 03:00", "", "", At23, u8"戊辰 丙辰 壬寅 辛丑"},
        // The repeated hour: 01:30 in summer time is 00:30 standard (子), the later one 01:30 (丑).
        {"1988-09-11 01:30 +09:00", "", "", At23, u8"戊辰 辛酉 己巳 甲子"},
        {"1988-09-11 01:30 +08:00", "", "", At23, u8"戊辰 辛酉 己巳 乙丑"},
        // The same reading on a clock that keeps UTC+8 all year.
        {"1988-06-15 13:30", "+08:00", "", At23, u8"戊辰 戊午 辛丑 乙未"},
        // 1945: summer time ended at midnight; 23:30 in summer time is 22:30 standard (亥).
        {"1945-09-01 23:30 +09:00", "", "", At23, u8"乙酉 甲申 癸酉 癸亥"},
        {"1945-09-01 23:30 +08:00", "", "", At23, u8"乙酉 甲申 甲戌 甲子"},
    };
    ExpectPillars(cases, std::size(cases));
}

TEST(BirthChart, TrueSolarTime)
{
    static const ChartCase cases[] = {
        // Beijing, 116.4° E: 11:05 is 11:07 true solar time, 午; by the longitude alone it would be 巳.
        {"2023-11-03 11:05", "", "116.4", At23, u8"癸卯 壬戌 乙丑 壬午"},
        // Urumqi, 87.6° E: 00:30 on the clock is 22:08 of the day before.
        {"2000-03-01 00:30", "", "87.6", At23, u8"庚辰 戊寅 丁巳 辛亥"},
        // Harbin, 126.6° E: 22:55 is past 23:00 true solar time.
        {"2010-02-14 22:55", "", "126.6", At23, u8"庚寅 戊寅 丙申 戊子"},
        {"2010-02-14 22:55", "", "126.6", AtMidnight, u8"庚寅 戊寅 乙未 戊子"},
    };
    ExpectPillars(cases, std::size(cases));
}

TEST(BirthChart, TheClockTurnedIntoTheMoment)
{
    // Summer time taken off: 13:30 on the clock is 12:30 standard time.
    BirthInstant summer = InstantOf(StoredBirth("1988-06-15 13:30"));
    EXPECT_EQ(summer.summerMinutes, 60);
    EXPECT_EQ(DateTimeText(summer.standardClock), "1988-06-15 12:30");
    EXPECT_EQ(summer.utc, DaysFromCivil(1988, 6, 15) * SecondsPerDay + 4 * 3600 + 30 * 60);

    const BirthInstant earlier = InstantOf(StoredBirth("1991-09-15 01:30 +09:00"));
    const BirthInstant later = InstantOf(StoredBirth("1991-09-15 01:30 +08:00"));
    EXPECT_EQ(later.utc - earlier.utc, 3600);
    EXPECT_EQ(DateTimeText(earlier.standardClock), "1991-09-15 00:30");
    EXPECT_EQ(DateTimeText(later.standardClock), "1991-09-15 01:30");

    const BirthInstant newYork = InstantOf(StoredBirth("2000-01-01 23:30", "-05:00"));
    EXPECT_EQ(newYork.utc, DaysFromCivil(2000, 1, 2) * SecondsPerDay + 4 * 3600 + 30 * 60);
    EXPECT_EQ(DateTimeText(newYork.chartClock), "2000-01-01 23:30");

    // True solar time: the longitude's 4 minutes a degree and the equation of time, to the minute.
    const BirthInstant beijing = InstantOf(StoredBirth("2023-11-03 11:05", "", "116.4"));
    EXPECT_NEAR(beijing.longitudeMinutes, -14.4, 1e-9);
    EXPECT_NEAR(beijing.equationMinutes, 16.4, 0.3);
    EXPECT_EQ(DateTimeText(beijing.chartClock), "2023-11-03 11:07");
    EXPECT_EQ(TimeText(beijing.standardClock + std::lround(beijing.longitudeMinutes) * 60), "10:51");
    const BirthInstant newYorkSolar = InstantOf(StoredBirth("2024-05-20 07:00", "-05:00", "-74.0"));
    EXPECT_NEAR(newYorkSolar.longitudeMinutes, 4.0, 1e-9);  // the zone's meridian is 75° W
    // Across the date line the offset is the short way round: Apia (171.8° W) keeps UTC+13,
    // whose meridian is 195° E, that is 165° W, 6.8° east of the town; its true solar time stays
    // on the clock's day, about half an hour behind it.
    const BirthInstant apia = InstantOf(StoredBirth("2023-06-15 12:00", "+13:00", "-171.8"));
    EXPECT_NEAR(apia.longitudeMinutes, -27.2, 1e-9);
    EXPECT_EQ(DateTimeText(apia.chartClock), "2023-06-15 11:33");
    const BirthInstant kiritimati = InstantOf(StoredBirth("2023-06-15 00:20", "+14:00", "-157.4"));
    EXPECT_NEAR(kiritimati.longitudeMinutes, -29.6, 1e-9);
    EXPECT_EQ(DateTimeText(kiritimati.chartClock), "2023-06-14 23:51");
    // And the other way: 179° E on a UTC-12 clock, whose meridian is 180°, is 1° west of it.
    const BirthInstant lineEast = InstantOf(StoredBirth("2023-06-15 12:00", "-12:00", "179.0"));
    EXPECT_NEAR(lineEast.longitudeMinutes, -4.0, 1e-9);
    EXPECT_EQ(DateText(lineEast.chartClock), "2023-06-15");
}

TEST(BirthChart, EquationOfTimeWithinAMinuteOfTheAlmanac)
{
    struct Case {
        int32_t year, month, day;
        double minutes;  // the almanac's, at noon
    };
    static const Case cases[] = {
        {2023, 2, 11, -14.2}, {2023, 4, 15, 0.0}, {2023, 5, 14, 3.7}, {2023, 6, 13, 0.0},
        {2023, 7, 26, -6.5},  {2023, 9, 1, 0.0},  {2023, 11, 3, 16.4}, {2023, 12, 25, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_NEAR(EquationOfTimeMinutes(DaysFromCivil(c.year, c.month, c.day) * SecondsPerDay + 4 * 3600), c.minutes, 1.0);
    }
}

TEST(BirthChart, ElementsCountedPlainAndWithHiddenStems)
{
    // 庚午 戊寅 庚子 壬午: 金 庚庚, 木 寅, 水 子壬, 火 午午, 土 戊.
    const BirthChart chart = ChartOf(StoredBirth("1990-02-04 11:30"));
    EXPECT_EQ(chart.plainCounts, (std::array<uint8_t, 5>{2, 1, 2, 2, 1}));
    // and the hidden 丁己, 甲丙戊, 癸, 丁己.
    EXPECT_EQ(chart.withHiddenCounts, (std::array<uint8_t, 5>{2, 2, 3, 5, 4}));
    EXPECT_EQ(chart.lackingPlain, 0);
    EXPECT_EQ(chart.lackingWithHidden, 0);

    // 己卯 丙子 己未 甲子 lacks 金 even with the hidden stems.
    const BirthChart noMetal = ChartOf(StoredBirth("2000-01-01 23:30"));
    EXPECT_EQ(noMetal.lackingPlain, ElementBit(Metal));
    EXPECT_EQ(noMetal.lackingWithHidden, ElementBit(Metal));

    // 己巳 丁丑 庚子 辛巳 lacks 木; 1988's 戊辰 戊午 辛丑 甲午 lacks 水 but holds it hidden.
    EXPECT_EQ(ChartOf(StoredBirth("1990-02-04 10:00")).lackingPlain, ElementBit(Wood));
    const BirthChart summer = ChartOf(StoredBirth("1988-06-15 13:30"));
    EXPECT_EQ(summer.lackingPlain, ElementBit(Water));
    EXPECT_EQ(summer.lackingWithHidden, 0);

    // Without the hour, six characters.
    const BirthChart threePillars = ChartOf(StoredBirth("1990-02-04"));
    EXPECT_FALSE(threePillars.hourKnown);
    int total = 0;
    for (uint8_t count : threePillars.plainCounts) total += count;
    EXPECT_EQ(total, 6);
    EXPECT_EQ(Utf8(PillarsText(threePillars)), Utf8(Gbk(u8"庚午 戊寅 庚子 时辰不详")));
}

TEST(BirthChart, LunarDates)
{
    struct Case {
        int32_t year, month, day;
        LunarDate lunar;
        const char8_t* text;
    };
    static const Case cases[] = {
        {1990, 2, 4, {1990, 1, false, 9}, u8"庚午年正月初九"},
        // 2020 闰四月 follows 四月 and holds no 中气.
        {2020, 5, 22, {2020, 4, false, 30}, u8"庚子年四月三十"},
        {2020, 5, 23, {2020, 4, true, 1}, u8"庚子年闰四月初一"},
        {2020, 6, 21, {2020, 5, false, 1}, u8"庚子年五月初一"},
        {2023, 3, 22, {2023, 2, true, 1}, u8"癸卯年闰二月初一"},
        // 2033: thirteen months between the 冬月 of 2033 and of 2034, the leap one after 冬月.
        {2033, 12, 22, {2033, 11, true, 1}, u8"癸丑年闰冬月初一"},
        {2034, 1, 20, {2033, 12, false, 1}, u8"癸丑年腊月初一"},
        // The year of 农历 turns at 正月初一, not at 立春.
        {2024, 2, 9, {2023, 12, false, 30}, u8"癸卯年腊月三十"},
        {2024, 2, 10, {2024, 1, false, 1}, u8"甲辰年正月初一"},
        // The first and last days.
        {1901, 1, 1, {1900, 11, false, 11}, u8"庚子年冬月十一"},
        {2099, 12, 31, {2099, 11, false, 20}, u8"己未年冬月二十"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const LunarDate lunar = LunarDateOf(c.year, c.month, c.day);
        EXPECT_EQ(lunar, c.lunar);
        EXPECT_EQ(Utf8(LunarDateText(lunar)), Utf8(Gbk(c.text)));
    }
}

TEST(BirthChart, ConventionsNamed)
{
    EXPECT_EQ(Utf8(ConventionsLine(StoredBirth("1990-02-04 11:30"))),
              Utf8(Gbk(u8"北京时间，已扣除 1919、1940—1949、1986—1991 年的夏令时；年柱以立春时刻换年，月柱以节的时刻换月，都比到秒；"
                       u8"时柱自 23:00 起两小时一辰；23 点换日；农历以北京时间的朔日为初一")));
    EXPECT_EQ(Utf8(ConventionsLine(StoredBirth("2023-11-03 11:05", "+09:00", "116.4", AtMidnight))),
              Utf8(Gbk(u8"UTC+09:00 标准时间；真太阳时：东经 116.4°，经度每度 4 分钟，加均时差（Spencer 1971），取到分钟；"
                       u8"年柱以立春时刻换年，月柱以节的时刻换月，都比到秒；时柱自 23:00 起两小时一辰；0 点换日；农历以北京时间的朔日为初一")));
    EXPECT_EQ(Utf8(ConventionsLine(StoredBirth("2024-05-20 07:00", "-05:00", "-74.0"))),
              Utf8(Gbk(u8"UTC-05:00 标准时间；真太阳时：西经 74°，经度每度 4 分钟，加均时差（Spencer 1971），取到分钟；"
                       u8"年柱以立春时刻换年，月柱以节的时刻换月，都比到秒；时柱自 23:00 起两小时一辰；23 点换日；农历以北京时间的朔日为初一")));
    EXPECT_EQ(Utf8(ConventionsLine(StoredBirth("1990-02-04"))),
              Utf8(Gbk(u8"北京时间，已扣除 1919、1940—1949、1986—1991 年的夏令时；年柱以立春时刻换年，月柱以节的时刻换月，都比到秒；"
                       u8"时辰不详：只排三柱，年柱与月柱按当日 12:00 计；农历以北京时间的朔日为初一")));
}

}  // namespace
