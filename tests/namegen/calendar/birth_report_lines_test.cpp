// The report's birth lines, whole, for the moments every convention shows itself at.
#include <gtest/gtest.h>

#include "namegen/calendar/birth_conventions.h"
#include "namegen/calendar/birth_report_lines.h"
#include "namegen/report/name_report.h"
#include "support/gbk.h"
#include "support/stored_birth.h"

namespace {

constexpr ZiHourRule At23 = ZiHourRule::DayChangesAt23;
constexpr ZiHourRule AtMidnight = ZiHourRule::DayChangesAtMidnight;

struct LinesCase {
    const char* birth;
    const char* offset;
    const char* longitude;
    ZiHourRule rule;
    const char8_t* lines;
};

TEST(BirthReportLines, EveryLineOfTheExamplesAndTheConventions)
{
    static const LinesCase cases[] = {
        // Before 立春 (10:13:59): still 己巳 and 丑.
        {"1990-02-04 10:00", "", "", At23,
         u8"生辰：1990-02-04 10:00，北京时间\r\n"
         u8"农历：庚午年正月初九\r\n"
         u8"八字：己巳 丁丑 庚子 辛巳\r\n"
         u8"藏干：巳（丙庚戊） 丑（己癸辛） 子（癸） 巳（丙庚戊）\r\n"
         u8"纳音：大林木 涧下水 壁上土 白蜡金\r\n"
         u8"日主：庚（金）\r\n"
         u8"五行：金 2，木 0，水 1，火 3，土 2；缺：木\r\n"
         u8"五行（含藏干）：金 5，木 0，水 3，火 5，土 5；缺：木\r\n"},
        // After it: 庚午 and 寅; 农历 庚午年正月初九.
        {"1990-02-04 11:30", "", "", At23,
         u8"生辰：1990-02-04 11:30，北京时间\r\n"
         u8"农历：庚午年正月初九\r\n"
         u8"八字：庚午 戊寅 庚子 壬午\r\n"
         u8"藏干：午（丁己） 寅（甲丙戊） 子（癸） 午（丁己）\r\n"
         u8"纳音：路旁土 城头土 壁上土 杨柳木\r\n"
         u8"日主：庚（金）\r\n"
         u8"五行：金 2，木 1，水 2，火 2，土 1；缺：无\r\n"
         u8"五行（含藏干）：金 2，木 2，水 3，火 5，土 4；缺：无\r\n"},
        // Seconds count: 立春 came at 16:27:07.
        {"2024-02-04 16:27", "", "", At23,
         u8"生辰：2024-02-04 16:27，北京时间\r\n"
         u8"农历：癸卯年腊月廿五\r\n"
         u8"八字：癸卯 乙丑 戊戌 庚申\r\n"
         u8"藏干：卯（乙） 丑（己癸辛） 戌（戊辛丁） 申（庚壬戊）\r\n"
         u8"纳音：金箔金 海中金 平地木 石榴木\r\n"
         u8"日主：戊（土）\r\n"
         u8"五行：金 2，木 2，水 1，火 0，土 3；缺：火\r\n"
         u8"五行（含藏干）：金 5，木 3，水 3，火 1，土 6；缺：无\r\n"
         u8"注意：立春在 2024-02-04 16:27:07，出生在其前 7 秒，若在其后，八字为 甲辰 丙寅 戊戌 庚申\r\n"},
        // 23 点换日: the day is the next one's; the notice gives the other rule's chart.
        {"2000-01-01 23:30", "", "", At23,
         u8"生辰：2000-01-01 23:30，北京时间\r\n"
         u8"农历：己卯年冬月廿五\r\n"
         u8"八字：己卯 丙子 己未 甲子\r\n"
         u8"藏干：卯（乙） 子（癸） 未（己丁乙） 子（癸）\r\n"
         u8"纳音：城头土 涧下水 天上火 海中金\r\n"
         u8"日主：己（土）\r\n"
         u8"五行：金 0，木 2，水 2，火 1，土 3；缺：金\r\n"
         u8"五行（含藏干）：金 0，木 4，水 4，火 2，土 4；缺：金\r\n"
         u8"注意：生于 23 点后，日柱由子时规则决定，按 0 点换日，八字为 己卯 丙子 戊午 甲子\r\n"},
        // 0 点换日: the day stays, the hour is the next day's 子.
        {"2000-01-01 23:30", "", "", AtMidnight,
         u8"生辰：2000-01-01 23:30，北京时间\r\n"
         u8"农历：己卯年冬月廿五\r\n"
         u8"八字：己卯 丙子 戊午 甲子\r\n"
         u8"藏干：卯（乙） 子（癸） 午（丁己） 子（癸）\r\n"
         u8"纳音：城头土 涧下水 天上火 海中金\r\n"
         u8"日主：戊（土）\r\n"
         u8"五行：金 0，木 2，水 2，火 2，土 2；缺：金\r\n"
         u8"五行（含藏干）：金 0，木 3，水 4，火 3，土 3；缺：金\r\n"
         u8"注意：生于 23 点后，日柱由子时规则决定，按 23 点换日，八字为 己卯 丙子 己未 甲子\r\n"},
        // Summer time taken off: 12:30 standard time.
        {"1988-06-15 13:30", "", "", At23,
         u8"生辰：1988-06-15 13:30，北京时间，扣除夏令时 1 小时为标准时间 12:30\r\n"
         u8"农历：戊辰年五月初二\r\n"
         u8"八字：戊辰 戊午 辛丑 甲午\r\n"
         u8"藏干：辰（戊乙癸） 午（丁己） 丑（己癸辛） 午（丁己）\r\n"
         u8"纳音：大林木 天上火 壁上土 沙中金\r\n"
         u8"日主：辛（金）\r\n"
         u8"五行：金 1，木 1，水 0，火 2，土 4；缺：水\r\n"
         u8"五行（含藏干）：金 2，木 2，水 2，火 4，土 8；缺：无\r\n"},
        // True solar time 11:07 (午); the notice gives 巳's chart, a few minutes off.
        {"2023-11-03 11:05", "", "116.4", At23,
         u8"生辰：2023-11-03 11:05，北京时间，真太阳时 11:07（东经 116.4°，经度 -14.4 分钟，均时差 +16.4 分钟）\r\n"
         u8"农历：癸卯年九月二十\r\n"
         u8"八字：癸卯 壬戌 乙丑 壬午\r\n"
         u8"藏干：卯（乙） 戌（戊辛丁） 丑（己癸辛） 午（丁己）\r\n"
         u8"纳音：金箔金 大海水 海中金 杨柳木\r\n"
         u8"日主：乙（木）\r\n"
         u8"五行：金 0，木 2，水 3，火 1，土 2；缺：金\r\n"
         u8"五行（含藏干）：金 2，木 3，水 4，火 3，土 5；缺：无\r\n"
         u8"注意：真太阳时距时辰交界 11:00 7 分，若在其前，八字为 癸卯 壬戌 乙丑 辛巳\r\n"},
        // An unknown hour: three pillars, and the 立春 of the day named.
        {"1990-02-04", "", "", At23,
         u8"生辰：1990-02-04，时辰不详，北京时间\r\n"
         u8"农历：庚午年正月初九\r\n"
         u8"八字：庚午 戊寅 庚子 时辰不详\r\n"
         u8"藏干：午（丁己） 寅（甲丙戊） 子（癸）\r\n"
         u8"纳音：路旁土 城头土 壁上土\r\n"
         u8"日主：庚（金）\r\n"
         u8"五行：金 2，木 1，水 1，火 1，土 1；缺：无\r\n"
         u8"五行（含藏干）：金 2，木 2，水 2，火 3，土 3；缺：无\r\n"
         u8"注意：当日 10:13:59 交立春，时辰不详按 12:00 计，若生在立春之前，八字为 己巳 丁丑 庚子 时辰不详\r\n"},
        // The earlier of the hour that happened twice, in summer time.
        {"1991-09-15 01:30 +09:00", "", "", At23,
         u8"生辰：1991-09-15 01:30，北京时间（重复的一小时的前一次），扣除夏令时 1 小时为标准时间 00:30\r\n"
         u8"农历：辛未年八月初八\r\n"
         u8"八字：辛未 丁酉 戊子 壬子\r\n"
         u8"藏干：未（己丁乙） 酉（辛） 子（癸） 子（癸）\r\n"
         u8"纳音：路旁土 山下火 霹雳火 桑柘木\r\n"
         u8"日主：戊（土）\r\n"
         u8"五行：金 2，木 0，水 3，火 1，土 2；缺：木\r\n"
         u8"五行（含藏干）：金 3，木 1，水 5，火 2，土 3；缺：无\r\n"},
        // And the later one.
        {"1991-09-15 01:30 +08:00", "", "", At23,
         u8"生辰：1991-09-15 01:30，北京时间（重复的一小时的后一次）\r\n"
         u8"农历：辛未年八月初八\r\n"
         u8"八字：辛未 丁酉 戊子 癸丑\r\n"
         u8"藏干：未（己丁乙） 酉（辛） 子（癸） 丑（己癸辛）\r\n"
         u8"纳音：路旁土 山下火 霹雳火 桑柘木\r\n"
         u8"日主：戊（土）\r\n"
         u8"五行：金 2，木 0，水 2，火 1，土 3；缺：木\r\n"
         u8"五行（含藏干）：金 4，木 1，水 4，火 2，土 5；缺：无\r\n"},
        // Another zone's clock, as standard time.
        {"2000-01-01 23:30", "-05:00", "", At23,
         u8"生辰：2000-01-01 23:30，UTC-05:00 标准时间\r\n"
         u8"农历：己卯年冬月廿五\r\n"
         u8"八字：己卯 丙子 己未 甲子\r\n"
         u8"藏干：卯（乙） 子（癸） 未（己丁乙） 子（癸）\r\n"
         u8"纳音：城头土 涧下水 天上火 海中金\r\n"
         u8"日主：己（土）\r\n"
         u8"五行：金 0，木 2，水 2，火 1，土 3；缺：金\r\n"
         u8"五行（含藏干）：金 0，木 4，水 4，火 2，土 4；缺：金\r\n"
         u8"注意：生于 23 点后，日柱由子时规则决定，按 0 点换日，八字为 己卯 丙子 戊午 甲子\r\n"},
        // True solar time over midnight, with its date; the standard time's chart in the notice.
        {"2000-03-01 00:30", "", "87.6", At23,
         u8"生辰：2000-03-01 00:30，北京时间，真太阳时 2000-02-29 22:08（东经 87.6°，经度 -129.6 分钟，均时差 -12.9 分钟）\r\n"
         u8"农历：庚辰年正月廿六\r\n"
         u8"八字：庚辰 戊寅 丁巳 辛亥\r\n"
         u8"藏干：辰（戊乙癸） 寅（甲丙戊） 巳（丙庚戊） 亥（壬甲）\r\n"
         u8"纳音：白蜡金 城头土 沙中土 钗钏金\r\n"
         u8"日主：丁（火）\r\n"
         u8"五行：金 2，木 1，水 1，火 2，土 2；缺：无\r\n"
         u8"五行（含藏干）：金 3，木 4，水 3，火 4，土 5；缺：无\r\n"
         u8"注意：不用真太阳时，按标准时间 00:30，八字为 庚辰 戊寅 戊午 壬子\r\n"},
        // 0 点换日 near midnight: the day's edge.
        {"2000-01-02 00:05", "", "", AtMidnight,
         u8"生辰：2000-01-02 00:05，北京时间\r\n"
         u8"农历：己卯年冬月廿六\r\n"
         u8"八字：己卯 丙子 己未 甲子\r\n"
         u8"藏干：卯（乙） 子（癸） 未（己丁乙） 子（癸）\r\n"
         u8"纳音：城头土 涧下水 天上火 海中金\r\n"
         u8"日主：己（土）\r\n"
         u8"五行：金 0，木 2，水 2，火 1，土 3；缺：金\r\n"
         u8"五行（含藏干）：金 0，木 4，水 4，火 2，土 4；缺：金\r\n"
         u8"注意：出生距 0 点换日 5 分，若在其前，八字为 己卯 丙子 戊午 甲子\r\n"},
        // Within 10 minutes of a 节.
        {"2024-03-05 10:15", "", "", At23,
         u8"生辰：2024-03-05 10:15，北京时间\r\n"
         u8"农历：甲辰年正月廿五\r\n"
         u8"八字：甲辰 丙寅 戊辰 丁巳\r\n"
         u8"藏干：辰（戊乙癸） 寅（甲丙戊） 辰（戊乙癸） 巳（丙庚戊）\r\n"
         u8"纳音：覆灯火 炉中火 大林木 沙中土\r\n"
         u8"日主：戊（土）\r\n"
         u8"五行：金 0，木 2，水 0，火 3，土 3；缺：金、水\r\n"
         u8"五行（含藏干）：金 1，木 5，水 2，火 5，土 7；缺：无\r\n"
         u8"注意：惊蛰在 2024-03-05 10:22:46，出生在其前 7 分 46 秒，若在其后，八字为 甲辰 丁卯 戊辰 丁巳\r\n"},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " " + c.offset + " " + c.longitude + (c.rule == At23 ? " 23" : " 0"));
        EXPECT_EQ(Utf8(BirthReportLines(StoredBirth(c.birth, c.offset, c.longitude, c.rule))), Utf8(Gbk(c.lines)));
    }
}

// At Greenwich, typed "-0", on a day whose equation of time rounds to nothing: no minus zero.
TEST(BirthReportLines, NothingIsWrittenAsMinusZero)
{
    const std::string lines = BirthReportLines(StoredBirth("2023-06-15 12:00", "+00:00", "-0"));
    EXPECT_EQ(Utf8(lines.substr(0, lines.find("\r\n"))),
              Utf8(Gbk(u8"生辰：2023-06-15 12:00，UTC+00:00 标准时间，真太阳时 12:00（东经 0°，经度 +0.0 分钟，均时差 +0.0 分钟）")));
    EXPECT_EQ(Utf8(ConventionsLine(StoredBirth("2023-06-15 12:00", "+00:00", "-0"))).find("-0"), std::string::npos);
}

// The notice's reach is 10 minutes each way, and each convention that decides has its part.
TEST(BirthReportLines, TheNoticeWhereAConventionDecides)
{
    struct Case {
        const char* birth;
        const char8_t* notice;
    };
    static const Case cases[] = {
        {"1990-02-04 11:30", u8""},
        // 惊蛰 at 10:22:46: 10 minutes 46 seconds before it is out of reach, 9:46 within.
        {"2024-03-05 10:12", u8""},
        {"2024-03-05 10:13", u8"惊蛰在 2024-03-05 10:22:46，出生在其前 9 分 46 秒，若在其后，八字为 甲辰 丁卯 戊辰 丁巳"},
        {"2024-03-05 10:32", u8"惊蛰在 2024-03-05 10:22:46，出生在其后 9 分 14 秒，若在其前，八字为 甲辰 丙寅 戊辰 丁巳"},
        {"2024-03-05 10:33", u8""},
        // The 时辰's edge at 13:00, ten minutes each way and no further.
        {"2024-03-05 12:49", u8""},
        {"2024-03-05 12:50", u8"出生距时辰交界 13:00 10 分，若在其后，八字为 甲辰 丁卯 戊辰 己未"},
        {"2024-03-05 13:10", u8"出生距时辰交界 13:00 10 分，若在其前，八字为 甲辰 丁卯 戊辰 戊午"},
        {"2024-03-05 13:11", u8""},
        // After 23:00, the other rule's chart and the edge's, one after the other.
        {"2000-01-01 23:05", u8"生于 23 点后，日柱由子时规则决定，按 0 点换日，八字为 己卯 丙子 戊午 甲子；"
                             u8"出生距时辰交界 23:00 5 分，若在其前，八字为 己卯 丙子 戊午 癸亥"},
        // In summer time the edge is on the standard time, which the notice names: 14:05 on the
        // clock is 13:05.
        {"1988-06-15 14:05", u8"标准时间距时辰交界 13:00 5 分，若在其前，八字为 戊辰 戊午 辛丑 甲午"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth);
        EXPECT_EQ(Utf8(ConventionNotice(StoredBirth(c.birth))), Utf8(Gbk(c.notice)));
    }
}

// With true solar time, the standard time's chart where it is another.
TEST(BirthReportLines, TheNoticeGivesTheStandardTimesChartWhereTrueSolarTimeMovesIt)
{
    // Beijing 11:05 is 午 both ways (true solar 11:07): only the 时辰's edge is named.
    EXPECT_EQ(Utf8(ConventionNotice(StoredBirth("2023-11-03 11:05", "", "116.4"))),
              Utf8(Gbk(u8"真太阳时距时辰交界 11:00 7 分，若在其前，八字为 癸卯 壬戌 乙丑 辛巳")));
    // Lhasa, 91.1° E: 12:00 on the clock is about 10:00 true solar time, 巳 instead of 午.
    EXPECT_EQ(Utf8(ConventionNotice(StoredBirth("1995-07-01 12:00", "", "91.1"))),
              Utf8(Gbk(u8"不用真太阳时，按标准时间 12:00，八字为 乙亥 壬午 癸巳 戊午")));
}

// The name report ends with the birth's lines when it is given one, and has none without it.
TEST(BirthReportLines, FollowTheSoundLinesInTheNameReport)
{
    const BirthMoment birth = StoredBirth("1990-02-04 11:30");
    const std::string plain = NameReport(Gbk(u8"张伟"));
    const std::string withBirth = NameReport(Gbk(u8"张伟"), &birth);
    // The birth also ends the 名字五行 line with what the name supplies (this chart lacks none).
    std::string expected = plain;
    const std::string elements = Gbk(u8"名字五行：伟 无（人）");
    ASSERT_NE(expected.find(elements + "\r\n"), std::string::npos) << Utf8(plain);
    expected.insert(expected.find(elements) + elements.size(), Gbk(u8"；补：无"));
    EXPECT_EQ(Utf8(withBirth), Utf8(expected + BirthReportLines(birth)));
    EXPECT_EQ(plain.find(Gbk(u8"八字：")), std::string::npos);
    EXPECT_NE(plain.find(Gbk(u8"多音：无\r\n")), std::string::npos);
    // A name that cannot be read says so, birth or not.
    EXPECT_EQ(NameReport(Gbk(u8"张"), &birth), NameReport(Gbk(u8"张")));
}

}  // namespace
