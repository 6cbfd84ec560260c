// The report on whole names, line by line, and on names that cannot be read.
#include <string>

#include <gtest/gtest.h>

#include "namegen/calendar/stem_branch.h"
#include "namegen/report/name_report.h"
#include "namegen/report/report_lines.h"
#include "support/gbk.h"
#include "support/stored_birth.h"

namespace {

struct ReportCase {
    const char8_t* typed;
    const char8_t* report;
};

TEST(NameReport, EveryLineOfFullNames)
{
    static const ReportCase cases[] = {
        {u8"张伟",
         u8"姓名：张伟\r\n"
         u8"繁体：張偉\r\n"
         u8"拼音：zhāng wěi\r\n"
         u8"张：zhāng，简体 7 画，康熙 11 画（張），一级，GB 2312 收录，stretch, extend, expand; sheet\r\n"
         u8"伟：wěi，简体 6 画，康熙 11 画（偉），一级，GB 2312 收录，great, robust; extraordinary\r\n"
         u8"五格：天格 12，人格 22，地格 12，外格 2，总格 22\r\n"
         u8"数理：天格 12 凶，人格 22 凶，地格 12 凶，外格 2 凶，总格 22 凶\r\n"
         u8"三才：木木木\r\n"
         u8"名字五行：伟 无（人）\r\n"
         u8"声调：阴平 上声（平仄）\r\n"
         u8"谐音：无\r\n"
         u8"多音：无\r\n"},
        // A compound surname read as a surname, a two-character given name; the blanks go.
        {u8" 欧阳娜娜 ",
         u8"姓名：欧阳娜娜\r\n"
         u8"繁体：歐陽娜娜\r\n"
         u8"拼音：ōuyáng nànà\r\n"
         u8"欧：ōu，简体 8 画，康熙 15 画（歐），一级，GB 2312 收录，translit.: Europe; ohm; surname\r\n"
         u8"阳：yáng，简体 6 画，康熙 17 画（陽），一级，GB 2312 收录，'male' principle; light; sun\r\n"
         u8"娜：nà，简体 9 画，康熙 10 画，一级，GB 2312 收录，elegant, graceful, delicate\r\n"
         u8"娜：nà，简体 9 画，康熙 10 画，一级，GB 2312 收录，elegant, graceful, delicate\r\n"
         u8"五格：天格 32，人格 27，地格 20，外格 25，总格 52\r\n"
         u8"数理：天格 32 吉，人格 27 半吉，地格 20 凶，外格 25 吉，总格 52 吉\r\n"
         u8"三才：木金水\r\n"
         u8"名字五行：娜 无（女），娜 无（女）\r\n"
         u8"声调：阴平 阳平 去声 去声（平平仄仄）\r\n"
         u8"谐音：无\r\n"
         u8"多音：娜 nà/nuó\r\n"},
        // The traditional forms a name takes: 叶 as a surname 葉, 发 in a given name 發.
        {u8"叶发",
         u8"姓名：叶发\r\n"
         u8"繁体：葉發\r\n"
         u8"拼音：yè fā\r\n"
         u8"叶：yè，简体 5 画，康熙 15 画（葉），一级，GB 2312 收录，to harmonize, to rhyme; to unite; (borrowed for) leaf\r\n"
         u8"发：fā，简体 5 画，康熙 12 画（發），一级，GB 2312 收录，issue, dispatch, send out; hair\r\n"
         u8"五格：天格 16，人格 27，地格 13，外格 2，总格 27\r\n"
         u8"数理：天格 16 吉，人格 27 半吉，地格 13 吉，外格 2 凶，总格 27 半吉\r\n"
         u8"三才：土金火\r\n"
         u8"名字五行：发 无（癶）\r\n"
         u8"声调：去声 阴平（仄平）\r\n"
         u8"谐音：无\r\n"
         u8"多音：发 fā/fà\r\n"},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.typed)));
        EXPECT_EQ(Utf8(NameReport(Gbk(c.typed))), Utf8(Gbk(c.report)));
    }
}

// 名字五行 after 三才, for each given-name character: its element and the radical it comes from
// as written, 无 where the radical gives none, an override's basis.
TEST(NameReport, TheGivenNamesElementsFollowTheGrids)
{
    static const ReportCase cases[] = {
        {u8"张浩然", u8"三才：木木火\r\n名字五行：浩 水（氵），然 火（灬）\r\n声调："},
        {u8"李云锋", u8"名字五行：云 水（雨），锋 金（钅）\r\n"},
        {u8"王甲伟", u8"名字五行：甲 木（天干，不依部首田），伟 无（人）\r\n"},
        {u8"欧阳秋", u8"名字五行：秋 金（季节，不依部首禾）\r\n"},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.typed)));
        const std::string report = NameReport(Gbk(c.typed));
        EXPECT_NE(report.find(Gbk(c.report)), std::string::npos) << Utf8(report);
    }
}

// With a birth the line ends with what the name brings that the chart's eight characters lack.
TEST(NameReport, WithABirthTheLineNamesWhatTheNameSupplies)
{
    static const struct {
        const char* birth;
        const char8_t* name;
        const char8_t* line;
    } cases[] = {
        {"1988-06-15 13:30", u8"张浩然", u8"名字五行：浩 水（氵），然 火（灬）；补：水\r\n"},  // 戊辰 戊午 辛丑 甲午, no 水
        {"1990-02-04 10:00", u8"张浩然", u8"名字五行：浩 水（氵），然 火（灬）；补：无\r\n"},  // 己巳 丁丑 庚子 辛巳, no 木
        {"2000-01-01 23:30", u8"李锋林", u8"名字五行：锋 金（钅），林 木（木）；补：金\r\n"},  // 己卯 丙子 己未 甲子, no 金
        {"1990-02-04 11:30", u8"王伟", u8"名字五行：伟 无（人）；补：无\r\n"},                 // lacks none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        const BirthMoment birth = StoredBirth(c.birth);
        const std::string report = NameReport(Gbk(c.name), &birth);
        EXPECT_NE(report.find(Gbk(c.line)), std::string::npos) << Utf8(report);
    }
}

TEST(NameReport, TheElementsANameSuppliesAreThoseTheChartLacksInOrder)
{
    const uint8_t waterFire = ElementBit(Water) | ElementBit(Fire);
    EXPECT_EQ(SuppliedElements(waterFire, waterFire | ElementBit(Metal)), Gbk(u8"水、火"));
    EXPECT_EQ(SuppliedElements(ElementBit(Earth) | ElementBit(Metal), ElementBit(Earth) | ElementBit(Metal)), Gbk(u8"金、土"));
    EXPECT_EQ(SuppliedElements(waterFire, ElementBit(Wood)), Gbk(u8"无"));
    EXPECT_EQ(SuppliedElements(0, 0x1F), Gbk(u8"无"));
    EXPECT_EQ(SuppliedElements(waterFire, 0), Gbk(u8"无"));
}

// A character written in traditional form is its own traditional form, and a name typed in
// traditional characters counts the same as in simplified ones.
TEST(NameReport, TraditionalCharactersTypedCountTheSame)
{
    const std::string simplified = NameReport(Gbk(u8"郑誉"));
    const std::string traditional = NameReport(Gbk(u8"鄭譽"));
    const std::string grids = Gbk(u8"五格：天格 20，人格 40，地格 22，外格 2，总格 40\r\n");
    EXPECT_NE(simplified.find(grids), std::string::npos) << Utf8(simplified);
    EXPECT_NE(traditional.find(grids), std::string::npos) << Utf8(traditional);
    EXPECT_NE(traditional.find(Gbk(u8"鄭：zhèng，简体 14 画，康熙 19 画，表外，GB 2312 未收录，")), std::string::npos)
        << Utf8(traditional);
}

// A compound surname's word splits into its characters' syllables, as the surname reads (万俟
// mòqí, though 俟 alone is sì).
TEST(NameReport, ACompoundSurnameReadsAsASurnameCharacterByCharacter)
{
    const std::string report = NameReport(Gbk(u8"万俟伟"));
    EXPECT_NE(report.find(Gbk(u8"拼音：mòqí wěi\r\n")), std::string::npos) << Utf8(report);
    EXPECT_NE(report.find(Gbk(u8"\r\n万：mò，")), std::string::npos) << Utf8(report);
    EXPECT_NE(report.find(Gbk(u8"\r\n俟：qí，")), std::string::npos) << Utf8(report);
}

TEST(NameReport, ANameThatCannotBeReadGivesOneLineSayingWhy)
{
    static const ReportCase cases[] = {
        {u8"张", u8"无法读取：名字只有 1 个字，至少要 2 个字\r\n"},
        {u8"王小明明", u8"无法读取：姓“王”后的名“小明明”有 3 个字，最多 2 个字\r\n"},
        {u8"Tom", u8"无法读取：第 1 个字“T”不是 GBK 里的汉字\r\n"},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.typed)));
        EXPECT_EQ(Utf8(NameReport(Gbk(c.typed))), Utf8(Gbk(c.report)));
    }
}

}  // namespace
