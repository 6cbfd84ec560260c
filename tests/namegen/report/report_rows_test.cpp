// The report as rows: labels at the first full-width colon, a character's line by its place, and
// the summary the shortlist shows of a name against the report's own lines.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "namegen/report/name_report.h"
#include "namegen/report/name_summary.h"
#include "namegen/report/report_rows.h"
#include "support/gbk.h"

namespace {

std::vector<std::string> Labels(const std::vector<ReportRow>& rows)
{
    std::vector<std::string> labels;
    for (const ReportRow& row : rows) labels.push_back(Utf8(row.label));
    return labels;
}

TEST(ReportRows, EachLineIsARowAndACharactersLineIsNamedByItsPlace)
{
    const std::vector<ReportRow> rows = ReportRows(NameReport(Gbk(u8"欧阳娜娜")));
    std::vector<std::string> expected;
    for (const char8_t* label : {u8"姓名", u8"繁体", u8"拼音", u8"第 1 字", u8"第 2 字", u8"第 3 字", u8"第 4 字", u8"五格",
                                 u8"数理", u8"三才", u8"名字五行", u8"声调", u8"谐音", u8"多音"})
        expected.push_back(Spelled(label));
    // Only the lines the report has now, in its order; a line added later comes in its place.
    std::vector<std::string> labels = Labels(rows);
    labels.resize(std::min(labels.size(), expected.size()));
    EXPECT_EQ(labels, expected);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(Utf8(rows[0].value), Spelled(u8"欧阳娜娜"));
    EXPECT_EQ(Utf8(rows[2].value), Spelled(u8"ōuyáng nànà"));
    // A character's line whole: the characters of two names differ, their places do not.
    EXPECT_EQ(Utf8(rows[3].value).rfind(Spelled(u8"欧：ōu，简体 8 画"), 0), 0u) << Utf8(rows[3].value);
}

TEST(ReportRows, AColonsBytesAcrossTwoCharactersAreNoColon)
{
    // 0xA3 0xBA is "：", but here 0xA3 ends "拢" (0xC2 0xA3) and 0xBA starts "侯" (0xBA 0xEE).
    const std::string line = "\xC2\xA3\xBA\xEE" + Gbk(u8"：值") + "\r\n";
    const std::vector<ReportRow> rows = ReportRows(line);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Utf8(rows[0].label), Spelled(u8"拢侯"));
    EXPECT_EQ(Utf8(rows[0].value), Spelled(u8"值"));
}

TEST(ReportRows, ALineWithoutALabelIsAllValueAndEmptyLinesAreNone)
{
    const std::vector<ReportRow> rows = ReportRows(Gbk(u8"无法读取：名字只有 1 个字\r\n\r\n没有冒号\r\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Utf8(rows[0].label), Spelled(u8"无法读取"));
    EXPECT_EQ(Utf8(rows[1].label), Spelled(u8""));
    EXPECT_EQ(Utf8(rows[1].value), Spelled(u8"没有冒号"));
}

// The value of the report's line with this label.
std::string ReportValue(const std::string& name, const char8_t* label)
{
    for (const ReportRow& row : ReportRows(NameReport(name)))
        if (row.label == Gbk(label)) return row.value;
    return "(no such line)";
}

TEST(NameSummary, EveryFactIsTheReportsOwn)
{
    static const char8_t* const names[] = {u8"张伟", u8"欧阳娜娜", u8"司马光", u8"李白", u8"王子涵", u8"诸葛孔明"};
    for (const char8_t* typed : names) {
        const std::string name = Gbk(typed);
        SCOPED_TRACE(Utf8(name));
        const NameSummary summary = SummaryOf(ReadTypedName(name));
        EXPECT_EQ(Utf8(summary.reading), Utf8(ReportValue(name, u8"拼音")));
        EXPECT_EQ(Utf8(summary.tones), Utf8(ReportValue(name, u8"声调")));
        EXPECT_EQ(Utf8(summary.soundsLike), Utf8(ReportValue(name, u8"谐音")));
        EXPECT_EQ(Utf8(summary.elements), Utf8(ReportValue(name, u8"三才")));
        EXPECT_EQ(Utf8(summary.givenElements), Utf8(ReportValue(name, u8"名字五行")));
        EXPECT_EQ(summary.supplied, "") << "no birth, no 补";
        const std::string grids = Utf8(ReportValue(name, u8"五格"));
        EXPECT_TRUE(grids.ends_with(Spelled(u8"总格 ") + std::to_string(summary.total))) << grids;
        const std::string fortunes = Utf8(ReportValue(name, u8"数理"));
        EXPECT_TRUE(fortunes.ends_with(Utf8(FortuneWord(summary.totalFortune)))) << fortunes;
        EXPECT_EQ(fortunes[fortunes.size() - Utf8(FortuneWord(summary.totalFortune)).size() - 1], ' ') << fortunes;
        // One 康熙 count a character, as the character lines give them.
        const std::vector<ReportRow> rows = ReportRows(NameReport(name));
        size_t character = 0;
        for (const ReportRow& row : rows) {
            if (!Utf8(row.label).starts_with(Spelled(u8"第 "))) continue;
            ASSERT_LT(character, summary.kangxi.size());
            EXPECT_NE(Utf8(row.value).find(Spelled(u8"康熙 ") + std::to_string(summary.kangxi[character++]) +
                                           Spelled(u8" 画")),
                      std::string::npos)
                << Utf8(row.value);
        }
        EXPECT_EQ(character, summary.kangxi.size());
    }
}

TEST(NameSummary, TheRarestLevelIsTheRarestOfTheCharacterLines)
{
    static const char8_t* const levels[] = {u8"，一级，", u8"，二级，", u8"，三级，", u8"，表外，"};
    static const StandardLevel shown[] = {StandardLevel::First, StandardLevel::Second, StandardLevel::Third,
                                          StandardLevel::Outside};
    bool rarerThanFirst = false;
    for (const char8_t* typed : {u8"张伟", u8"王子涵", u8"李犇", u8"赵旻", u8"钱堃", u8"孙喆", u8"周淼淼", u8"吴珺"}) {
        const std::string name = Gbk(typed);
        SCOPED_TRACE(Utf8(name));
        size_t rarest = 0;
        for (const ReportRow& row : ReportRows(NameReport(name)))
            for (size_t level = 0; level < std::size(levels); ++level)
                if (row.label.starts_with(Gbk(u8"第 ")) && row.value.find(Gbk(levels[level])) != std::string::npos)
                    rarest = std::max(rarest, level);
        EXPECT_EQ(SummaryOf(ReadTypedName(name)).rarest, shown[rarest]);
        rarerThanFirst = rarerThanFirst || rarest > 0;
    }
    EXPECT_TRUE(rarerThanFirst) << "no name here has a character beyond the first level";
}

}  // namespace
