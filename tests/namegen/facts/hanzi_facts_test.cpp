// The facts of single Hanzi: the 康熙 counts naming practice gives, the simplified counts, the
// levels of the general standard table, GB 2312, the glosses, and what is no Hanzi.
#include <string>

#include <gtest/gtest.h>

#include "namegen/facts/hanzi_fact_cells.h"
#include "namegen/facts/hanzi_facts.h"
#include "namegen/facts/kangxi_stroke_overrides.h"
#include "support/gbk.h"

namespace {

struct StrokeCase {
    const char8_t* character;
    int32_t kangxi;
};

void ExpectKangxi(const StrokeCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const std::string character = Gbk(cases[i].character);
        SCOPED_TRACE(Utf8(character));
        EXPECT_EQ(KangxiStrokesOf(character.c_str()), cases[i].kangxi);
    }
}

TEST(HanziFacts, KangxiCountsOfNamesAsNamingPracticeGivesThem)
{
    static const StrokeCase cases[] = {
        {u8"張", 11}, {u8"陳", 16}, {u8"劉", 15}, {u8"鄭", 19}, {u8"譽", 21}, {u8"浩", 11}, {u8"華", 14}, {u8"榮", 14},
        {u8"蕭", 18}, {u8"潘", 16}, {u8"王", 4},  {u8"玲", 10}, {u8"江", 7},  {u8"五", 5},  {u8"九", 9},
    };
    ExpectKangxi(cases, std::size(cases));
}

// Each radical at its full form: 氵 水 4, 扌 手 4, 忄 心 4, 犭 犬 4, 礻 示 5, 王 玉 5, 衤 衣 6, 艹 艸 6,
// 月 under 肉 6 (but 月 the moon 4), 辶 辵 7, 阝 on the right 邑 7, on the left 阜 8.
TEST(HanziFacts, RadicalsCountAtTheirFullForm)
{
    static const StrokeCase cases[] = {
        {u8"江", 7},  {u8"打", 6},  {u8"情", 12}, {u8"狗", 9},  {u8"祥", 11}, {u8"珍", 10}, {u8"被", 11},
        {u8"芳", 10}, {u8"胡", 11}, {u8"育", 10}, {u8"朋", 8},  {u8"道", 16}, {u8"那", 11}, {u8"郁", 13},
        {u8"陽", 17}, {u8"骨", 10}, {u8"瓶", 11},
        // Radicals that are written whole count as themselves; 酒 is filed under 酉, not 水.
        {u8"水", 4},  {u8"玉", 5},  {u8"酒", 10}, {u8"龍", 16},
    };
    ExpectKangxi(cases, std::size(cases));
}

TEST(HanziFacts, NumeralsOneToTenCountByValue)
{
    static const StrokeCase cases[] = {
        {u8"一", 1}, {u8"二", 2}, {u8"三", 3}, {u8"四", 4}, {u8"五", 5}, {u8"六", 6}, {u8"七", 7}, {u8"八", 8},
        {u8"九", 9}, {u8"十", 10},
        // Beyond ten the characters count as written, on the traditional form.
        {u8"百", 6}, {u8"千", 3}, {u8"萬", 15},
    };
    ExpectKangxi(cases, std::size(cases));
}

// The simplified forms count their own radicals (张 弓 3 + 4); only the traditional form gives the
// count naming practice uses.
TEST(HanziFacts, SimplifiedAndTraditionalFormsCountApart)
{
    struct Case {
        const char8_t* simplified;
        const char8_t* traditional;
        int32_t simplifiedStrokes;
        int32_t kangxi;
    };
    static const Case cases[] = {
        {u8"张", u8"張", 7, 11},  {u8"郑", u8"鄭", 8, 19},  {u8"誉", u8"譽", 13, 21}, {u8"叶", u8"葉", 5, 15},
        {u8"发", u8"發", 5, 12},  {u8"华", u8"華", 6, 14},  {u8"刘", u8"劉", 6, 15},  {u8"萧", u8"蕭", 11, 18},
    };
    for (const Case& c : cases) {
        const std::string simplified = Gbk(c.simplified);
        const std::string traditional = Gbk(c.traditional);
        SCOPED_TRACE(Utf8(simplified));
        EXPECT_EQ(TotalStrokesOf(simplified.c_str()), c.simplifiedStrokes);
        EXPECT_EQ(KangxiStrokesOf(traditional.c_str()), c.kangxi);
    }
}

// The generated cell of a two-byte GBK character, before any override.
const HanziFactCell& GeneratedCellOf(const char* character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    const auto trail = static_cast<unsigned char>(character[1]);
    return HanziFactCells[(lead - 0x81) * GbkTrailCount + (trail - 0x40)];
}

// An override departs from the generated table's count (else it says nothing), and is the count given.
TEST(HanziFacts, EveryOverrideIsAHanziTheRuleCountsOtherwise)
{
    ASSERT_GT(KangxiStrokeOverrideCount, 0);
    for (int32_t i = 0; i < KangxiStrokeOverrideCount; ++i) {
        const KangxiStrokeOverride& entry = KangxiStrokeOverrides[i];
        SCOPED_TRACE(Utf8(entry.character));
        ASSERT_EQ(std::string(entry.character).size(), 2u);
        ASSERT_TRUE(IsGbkHanzi(entry.character));
        EXPECT_NE(GeneratedCellOf(entry.character).kangxiStrokes, entry.strokes);
        EXPECT_EQ(KangxiStrokesOf(entry.character), entry.strokes);
    }
    const std::string jing = Gbk(u8"敬");
    EXPECT_EQ(GeneratedCellOf(jing.c_str()).kangxiStrokes, 13) << "攴 at its full form, 4, and 9 more";
    EXPECT_EQ(KangxiStrokesOf(jing.c_str()), 12);
}

TEST(HanziFacts, LevelsOfTheGeneralStandardTable)
{
    struct Case {
        const char8_t* character;
        StandardLevel level;
        bool inGb2312;
    };
    static const Case cases[] = {
        {u8"张", StandardLevel::First, true},     {u8"玲", StandardLevel::First, true},
        {u8"昶", StandardLevel::Second, true},    {u8"赟", StandardLevel::Second, false},
        {u8"喆", StandardLevel::Third, false},    {u8"堃", StandardLevel::Third, false},
        {u8"張", StandardLevel::Outside, false},  {u8"鄭", StandardLevel::Outside, false},
        {u8"丂", StandardLevel::Outside, false},
    };
    for (const Case& c : cases) {
        const std::string character = Gbk(c.character);
        SCOPED_TRACE(Utf8(character));
        EXPECT_EQ(StandardLevelOf(character.c_str()), c.level);
        EXPECT_EQ(InGb2312(character.c_str()), c.inGb2312);
    }
}

TEST(HanziFacts, GlossesComeFromUnihanOnOneLine)
{
    EXPECT_EQ(GlossOf(Gbk(u8"王").c_str()), "king, ruler; royal; surname");
    EXPECT_EQ(GlossOf(Gbk(u8"张").c_str()), "stretch, extend, expand; sheet");
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char character[3] = {static_cast<char>(lead), static_cast<char>(trail), 0};
            const std::string_view gloss = GlossOf(character);
            EXPECT_EQ(gloss.find_first_of("\r\n"), std::string_view::npos);
            if (!IsGbkHanzi(character)) {
                EXPECT_TRUE(gloss.empty());
            }
        }
    }
}

// Anything but the two bytes of a Hanzi: ASCII (whose next byte is never read), a full-width sign,
// a broken pair, the end of a text, null.
TEST(HanziFacts, WhatIsNoHanziHasNoFacts)
{
    static const char* const texts[] = {"A", "", "\xA3\xA1", "\xB0\x7F", "\xB0", "\xA1\xA1", "\x81\x30"};
    for (const char* text : texts) {
        SCOPED_TRACE(testing::Message() << "byte " << int(static_cast<unsigned char>(text[0])));
        EXPECT_FALSE(IsGbkHanzi(text));
        EXPECT_EQ(StandardLevelOf(text), StandardLevel::Outside);
        EXPECT_FALSE(InGb2312(text));
        EXPECT_EQ(TotalStrokesOf(text), 0);
        EXPECT_EQ(KangxiStrokesOf(text), 0);
        EXPECT_TRUE(GlossOf(text).empty());
    }
    EXPECT_FALSE(IsGbkHanzi(nullptr));
    EXPECT_EQ(StandardLevelOf(nullptr), StandardLevel::Outside);
}

}  // namespace
