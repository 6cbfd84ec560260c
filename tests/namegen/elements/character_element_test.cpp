// A character's element by its 康熙 radical: every radical of the reviewed table, the side and
// simplified forms shown as written, characters without an element, the overrides, and the
// traditional form deciding where its radical differs from the simplified one's.
#include <string>

#include <gtest/gtest.h>

#include "namegen/elements/character_element.h"
#include "namegen/elements/element_overrides.h"
#include "namegen/elements/element_radicals.h"
#include "namegen/facts/hanzi_radical.h"
#include "support/gbk.h"

namespace {

struct ElementCase {
    const char8_t* character;
    bool has;
    Element element;
    const char8_t* radical;  // as shown
    const char8_t* basis;
};

void ExpectElements(const ElementCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const std::string character = Gbk(cases[i].character);
        SCOPED_TRACE(Utf8(character));
        const CharacterElement element = ElementOfCharacter(character);
        EXPECT_EQ(element.has, cases[i].has);
        if (cases[i].has) {
            EXPECT_EQ(element.element, cases[i].element);
        }
        EXPECT_EQ(Utf8(element.radical), Utf8(Gbk(cases[i].radical)));
        EXPECT_EQ(Utf8(element.basis), Utf8(Gbk(cases[i].basis)));
        EXPECT_EQ(ElementBitsOf(character.c_str()), cases[i].has ? ElementBit(cases[i].element) : 0);
    }
}

TEST(CharacterElement, EachRadicalOfTheTableGivesItsElement)
{
    static const ElementCase cases[] = {
        {u8"浩", true, Water, u8"氵", u8""}, {u8"泉", true, Water, u8"水", u8""}, {u8"泰", true, Water, u8"水", u8""},
        {u8"雪", true, Water, u8"雨", u8""}, {u8"冰", true, Water, u8"冫", u8""},
        {u8"林", true, Wood, u8"木", u8""},  {u8"芳", true, Wood, u8"艹", u8""},  {u8"笑", true, Wood, u8"竹", u8""},
        {u8"秀", true, Wood, u8"禾", u8""},
        {u8"炜", true, Fire, u8"火", u8""},  {u8"然", true, Fire, u8"灬", u8""},  {u8"熙", true, Fire, u8"灬", u8""},
        {u8"明", true, Fire, u8"日", u8""},
        {u8"鑫", true, Metal, u8"金", u8""}, {u8"利", true, Metal, u8"刂", u8""}, {u8"分", true, Metal, u8"刀", u8""},
        {u8"成", true, Metal, u8"戈", u8""},
        {u8"坤", true, Earth, u8"土", u8""}, {u8"峰", true, Earth, u8"山", u8""}, {u8"磊", true, Earth, u8"石", u8""},
        {u8"男", true, Earth, u8"田", u8""},
    };
    ExpectElements(cases, std::size(cases));
}

// A radical outside the table gives no element, whatever its meaning suggests: 玲's 玉, on which
// naming practice splits, and 伟's 人; never a guess.
TEST(CharacterElement, RadicalsOutsideTheTableGiveNone)
{
    static const ElementCase cases[] = {
        {u8"伟", false, Metal, u8"人", u8""}, {u8"玲", false, Metal, u8"玉", u8""},
        {u8"夏", false, Metal, u8"夊", u8""}, {u8"丁", false, Metal, u8"一", u8""},
    };
    ExpectElements(cases, std::size(cases));
}

TEST(CharacterElement, OverridesDecideOverTheRadical)
{
    static const ElementCase cases[] = {
        {u8"甲", true, Wood, u8"田", u8"天干"}, {u8"戊", true, Earth, u8"戈", u8"天干"},
        {u8"申", true, Metal, u8"田", u8"地支"}, {u8"春", true, Wood, u8"日", u8"季节"},
        {u8"秋", true, Metal, u8"禾", u8"季节"},
    };
    ExpectElements(cases, std::size(cases));
}

// The 康熙 radical is the traditional form's: 云 (二) is 雲 (雨), 灵 (彐) is 靈 (雨), 叶 (口) is
// 葉 (艸). Where both forms share the radical, it shows as the typed character writes it (锋 钅,
// 鋒 金).
TEST(CharacterElement, TheTraditionalFormsRadicalDecides)
{
    static const ElementCase cases[] = {
        {u8"云", true, Water, u8"雨", u8""}, {u8"灵", true, Water, u8"雨", u8""}, {u8"叶", true, Wood, u8"艹", u8""},
        {u8"锋", true, Metal, u8"钅", u8""}, {u8"鋒", true, Metal, u8"金", u8""},
        {u8"发", false, Metal, u8"癶", u8""},
    };
    ExpectElements(cases, std::size(cases));
}

TEST(CharacterElement, WhatIsNoHanziHasNoElementAndNoRadical)
{
    static const ElementCase cases[] = {
        {u8"A", false, Metal, u8"", u8""}, {u8"、", false, Metal, u8"", u8""}, {u8"", false, Metal, u8"", u8""},
    };
    ExpectElements(cases, std::size(cases));
}

// The reviewed tables hold each radical and character once, and every override's character is
// one Hanzi whose radical it departs from.
TEST(CharacterElement, TheReviewedTablesHaveNoRepeats)
{
    for (int32_t i = 0; i < ElementRadicalCount; ++i) {
        EXPECT_FALSE(RadicalCharacter(ElementRadicals[i].radical).empty()) << ElementRadicals[i].radical;
        for (int32_t j = 0; j < i; ++j) EXPECT_NE(ElementRadicals[i].radical, ElementRadicals[j].radical);
    }
    for (int32_t i = 0; i < ElementOverrideCount; ++i) {
        const std::string character = ElementOverrides[i].character;
        SCOPED_TRACE(Utf8(character));
        ASSERT_EQ(character.size(), 2u);
        const int32_t radical = RadicalOf(character.c_str()).number;
        for (int32_t j = 0; j < ElementRadicalCount; ++j)
            if (ElementRadicals[j].radical == radical) {
                EXPECT_NE(ElementRadicals[j].element, ElementOverrides[i].element);
            }
        for (int32_t j = 0; j < i; ++j) EXPECT_NE(character, std::string(ElementOverrides[j].character));
    }
}

}  // namespace
