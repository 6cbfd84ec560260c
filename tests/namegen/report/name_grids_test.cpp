// The five grids by naming practice's formulas, the three elements, and the eighty-one numbers.
#include <gtest/gtest.h>

#include "namegen/report/name_grids.h"
#include "namegen/report/number_fortunes.h"
#include "support/gbk.h"

namespace {

TEST(NameGrids, FormulasForSingleAndCompoundSurnamesWithOneOrTwoGivenCharacters)
{
    struct Case {
        const char* shape;
        std::vector<int32_t> surname, given;
        FiveGrids grids;
    };
    static const Case cases[] = {
        // 張偉: 天 11 + 1, 人 11 + 11, 地 11 + 1, 外 always 2.
        {"one + one", {11}, {11}, {12, 22, 12, 2, 22}},
        // 陳小明 (16, 3, 8): 外 is the given name's last + 1.
        {"one + two", {16}, {3, 8}, {17, 19, 11, 9, 27}},
        // 歐陽娜 (15, 17, 10): 天 the surname's two characters, 地 the given count + 1.
        {"compound + one", {15, 17}, {10}, {32, 27, 11, 16, 42}},
        // 諸葛亮亮 (16, 15, 9, 9).
        {"compound + two", {16, 15}, {9, 9}, {31, 24, 18, 25, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const FiveGrids grids = FiveGridsOf(c.surname, c.given);
        EXPECT_EQ(grids.heaven, c.grids.heaven);
        EXPECT_EQ(grids.person, c.grids.person);
        EXPECT_EQ(grids.earth, c.grids.earth);
        EXPECT_EQ(grids.outer, c.grids.outer);
        EXPECT_EQ(grids.total, c.grids.total);
    }
}

TEST(NameGrids, ElementsByTheLastDigit)
{
    static const char8_t* const byDigit[] = {u8"水", u8"木", u8"木", u8"火", u8"火",
                                            u8"土", u8"土", u8"金", u8"金", u8"水"};
    for (int32_t grid = 1; grid <= 100; ++grid) {
        SCOPED_TRACE(grid);
        EXPECT_EQ(Utf8(ElementOfGrid(grid)), Utf8(Gbk(byDigit[grid % 10])));
    }
}

TEST(NumberFortunes, TheTableAndNumbersAboveEightyOne)
{
    struct Case {
        int32_t grid;
        int32_t number;
        Fortune fortune;
    };
    static const Case cases[] = {
        {1, 1, Fortune::Good},      {2, 2, Fortune::Bad},       {6, 6, Fortune::HalfGood}, {12, 12, Fortune::Bad},
        {16, 16, Fortune::Good},    {22, 22, Fortune::Bad},     {24, 24, Fortune::Good},   {27, 27, Fortune::HalfGood},
        {29, 29, Fortune::Good},    {40, 40, Fortune::HalfGood}, {75, 75, Fortune::HalfGood}, {80, 80, Fortune::Bad},
        {81, 81, Fortune::Good},    {82, 2, Fortune::Bad},      {85, 5, Fortune::Good},    {161, 81, Fortune::Good},
        {162, 2, Fortune::Bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        EXPECT_EQ(FortuneNumber(c.grid), c.number);
        EXPECT_EQ(FortuneOf(c.grid), c.fortune);
    }
    int counts[3] = {};
    for (int32_t number = 1; number <= 81; ++number) ++counts[static_cast<int>(FortuneOf(number))];
    EXPECT_EQ(counts[static_cast<int>(Fortune::Good)], 30);
    EXPECT_EQ(counts[static_cast<int>(Fortune::HalfGood)], 12);
    EXPECT_EQ(counts[static_cast<int>(Fortune::Bad)], 39);
    EXPECT_EQ(FortuneWord(Fortune::Good), Gbk(u8"吉"));
    EXPECT_EQ(FortuneWord(Fortune::HalfGood), Gbk(u8"半吉"));
    EXPECT_EQ(FortuneWord(Fortune::Bad), Gbk(u8"凶"));
}

}  // namespace
