// Traditional forms: names through the reviewed table, verses as OpenCC converts them, and every
// form one that code page 936 writes.
#include <windows.h>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/loaded_name_tables.h"
#include "namegen/readings/hanzi_readings.h"
#include "namegen/traditional/traditional_forms.h"
#include "namegen/traditional/traditional_name_forms.h"
#include "namegen/tables/traditional_table.h"
#include "runtime/text/text.h"
#include "support/gbk.h"

namespace {

struct Case {
    const char8_t* simplified;
    const char8_t* traditional;
};

const Case surnames[] = {
    {u8"叶", u8"葉"}, {u8"钟", u8"鍾"}, {u8"萧", u8"蕭"}, {u8"张", u8"張"}, {u8"陈", u8"陳"},
    {u8"范", u8"范"}, {u8"于", u8"于"}, {u8"余", u8"余"}, {u8"后", u8"后"},
    {u8"郁", u8"郁"}, {u8"党", u8"党"}, {u8"岳", u8"岳"}, {u8"朴", u8"朴"}, {u8"种", u8"种"},
    {u8"冯", u8"馮"}, {u8"万", u8"萬"}, {u8"沈", u8"沈"}, {u8"谷", u8"谷"},
    {u8"欧阳", u8"歐陽"}, {u8"司马", u8"司馬"}, {u8"钟离", u8"鍾離"}, {u8"诸葛", u8"諸葛"},
    {u8"万俟", u8"万俟"}, {u8"澹台", u8"澹臺"}, {u8"单于", u8"單于"}, {u8"鲜于", u8"鮮于"},
    {u8"淳于", u8"淳于"}, {u8"谷梁", u8"穀梁"}, {u8"百里", u8"百里"}, {u8"段干", u8"段干"},
    {u8"涂钦", u8"涂欽"}, {u8"岳帅", u8"岳帥"}, {u8"长孙", u8"長孫"},
    {u8"Li", u8"Li"}, {u8"", u8""},
};

const Case givenNames[] = {
    {u8"发", u8"發"}, {u8"云", u8"雲"}, {u8"丽", u8"麗"}, {u8"凤", u8"鳳"}, {u8"杰", u8"傑"},
    {u8"里", u8"里"}, {u8"郁", u8"郁"}, {u8"后", u8"后"}, {u8"斗", u8"斗"}, {u8"采", u8"采"},
    {u8"冲", u8"沖"}, {u8"咸", u8"咸"}, {u8"岳", u8"岳"},
    {u8"发云", u8"發雲"}, {u8"万里", u8"萬里"}, {u8"伟强", u8"偉強"}, {u8"秀丽", u8"秀麗"},
    {u8"志", u8"志"}, {u8"朴", u8"樸"}, {u8"范", u8"範"}, {u8"", u8""},
    // Characters whose general form is another word stay as written in a name.
    {u8"于", u8"于"}, {u8"丑", u8"丑"}, {u8"占", u8"占"}, {u8"余", u8"余"}, {u8"征", u8"征"},
    {u8"台", u8"台"}, {u8"干", u8"干"}, {u8"夸", u8"夸"}, {u8"辟", u8"辟"}, {u8"适", u8"适"},
    {u8"占魁", u8"占魁"}, {u8"远征", u8"遠征"},
};

// What OpenCC's own s2t conversion makes of each line, GBK's lack of 䴉 aside.
const Case verses[] = {
    {u8"白发三千丈，缘愁似个长。", u8"白髮三千丈，緣愁似個長。"},
    {u8"床前明月光，疑是地上霜。", u8"牀前明月光，疑是地上霜。"},
    {u8"云想衣裳花想容，春风拂槛露华浓。", u8"雲想衣裳花想容，春風拂檻露華濃。"},
    {u8"子曰：学而时习之，不亦说乎？", u8"子曰：學而時習之，不亦說乎？"},
    {u8"皇天后土，实所共鉴。", u8"皇天后土，實所共鑑。"},
    {u8"万里长征人未还。", u8"萬里長征人未還。"},
    {u8"落叶满空山，何处寻行迹。", u8"落葉滿空山，何處尋行跡。"},
    {u8"发展与头发", u8"發展與頭髮"},
    {u8"于是余发现了后面的范本", u8"於是餘發現了後面的範本"},
    // A phrase that converts as its characters do still decides where the next one starts:
    // without 新制, 体系 and 表格, these would be 製作, 體繫 and 錶格.
    {u8"重新制作目标文件", u8"重新制作目標文件"},
    {u8"体系结构", u8"體系結構"},
    {u8"电子表格模板", u8"電子表格模板"},
    {u8"尼克里", u8"尼克裏"},
    {u8"北斗七星", u8"北斗七星"},
    {u8"冲和淡泊", u8"沖和淡泊"},
    {u8"朱鹮", u8"朱鹮"},
    {u8"A1 发，b", u8"A1 發，b"},
};

void ExpectCases(const Case* cases, size_t count, std::string (*convert)(std::string_view))
{
    for (size_t i = 0; i < count; ++i) {
        const std::string simplified = Gbk(cases[i].simplified);
        SCOPED_TRACE(Utf8(simplified));
        EXPECT_EQ(Utf8(convert(simplified)), Utf8(Gbk(cases[i].traditional)));
    }
}

// True when the bytes are GBK that code page 936 reads without a fault and writes back the same,
// and hold no character of the user-defined areas (read as private-use characters).
bool IsCleanGbk(const std::string& text)
{
    if (text.empty()) return true;
    const int length = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length == 0) return false;
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(), length);
    for (wchar_t c : wide) {
        if (c == 0xFFFD || (c >= 0xE000 && c <= 0xF8FF)) return false;
    }
    BOOL defaulted = FALSE;
    std::string back(text.size(), '\0');
    const int written = WideCharToMultiByte(936, 0, wide.data(), length, back.data(), static_cast<int>(back.size()), nullptr, &defaulted);
    return !defaulted && written == static_cast<int>(text.size()) && back == text;
}

// Every two-byte GBK character that is a Hanzi, as the readings table knows them.
std::string EveryGbkHanzi()
{
    std::string all;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F || HanziSyllableAt(lead, trail) == NotHanzi) continue;
            all.push_back(static_cast<char>(lead));
            all.push_back(static_cast<char>(trail));
        }
    }
    return all;
}

TEST(TraditionalForms, Surnames)
{
    ExpectCases(surnames, std::size(surnames), TraditionalSurname);
}

TEST(TraditionalForms, GivenNames)
{
    ExpectCases(givenNames, std::size(givenNames), TraditionalGivenName);
}

TEST(TraditionalForms, VersesAsOpenccConvertsThem)
{
    ExpectCases(verses, std::size(verses), TraditionalVerse);
}

// A kept character stays where no phrase holds it; a kept word stays wherever it stands, before
// the phrases, and its characters alone still convert.
TEST(TraditionalForms, VersesKeepTheKeptCharactersAndWords)
{
    struct KeptCase {
        const char8_t* simplified;
        const char8_t* kept;
        const char8_t* traditional;
    };
    static const KeptCase cases[] = {
        {u8"余幼好此奇服兮", u8"余", u8"余幼好此奇服兮"},
        {u8"冀洲兮有余", u8"余", u8"冀洲兮有餘"},
        {u8"疏松影落空坛静", u8"", u8"疏鬆影落空壇靜"},
        {u8"疏松影落空坛静", u8"疏松", u8"疏松影落空壇靜"},
        {u8"疏松影落，余发", u8"余,疏松", u8"疏松影落，余發"},
        {u8"冀洲兮有余，余发", u8"有余", u8"冀洲兮有余，餘發"},
        {u8"A1 疏松", u8"疏松", u8"A1 疏松"},
    };
    for (const KeptCase& entry : cases) {
        SCOPED_TRACE(Utf8(Gbk(entry.simplified)) + " / " + Utf8(Gbk(entry.kept)));
        EXPECT_EQ(Utf8(TraditionalVerse(Gbk(entry.simplified), Gbk(entry.kept))), Utf8(Gbk(entry.traditional)));
    }
}

TEST(TraditionalForms, BytesThatAreNoGbkCharacterAreCopied)
{
    const std::string broken = "A\x81" "1" + Gbk(u8"发") + "\xFF\x81";
    const std::string expected = "A\x81" "1" + Gbk(u8"發") + "\xFF\x81";
    EXPECT_EQ(TraditionalVerse(broken), expected);
    EXPECT_EQ(TraditionalGivenName(broken), expected);
    EXPECT_EQ(TraditionalSurname(broken), expected);
}

TEST(TraditionalForms, TheGeneratedDataIsCleanGbk)
{
    EXPECT_TRUE(IsCleanGbk(TraditionalCharacterPairs));
    EXPECT_TRUE(IsCleanGbk(TraditionalPhraseGroups));
    EXPECT_EQ(std::string(TraditionalCharacterPairs).size(), static_cast<size_t>(TraditionalCharacterCount) * 4);
}

// The form of every GBK Hanzi, alone, as a name character and as a surname, is a GBK Hanzi.
TEST(TraditionalForms, EveryConvertedCharacterIsInGbk)
{
    const std::string all = EveryGbkHanzi();
    ASSERT_EQ(all.size(), 20924u * 2);
    int32_t changed = 0;
    for (size_t at = 0; at < all.size(); at += 2) {
        const std::string character = all.substr(at, 2);
        for (const std::string& form : {TraditionalVerse(character), TraditionalGivenName(character), TraditionalSurname(character)}) {
            SCOPED_TRACE(Utf8(character));
            ASSERT_EQ(form.size(), 2u);
            ASSERT_NE(HanziSyllableAt(form[0], form[1]), NotHanzi);
            ASSERT_TRUE(IsCleanGbk(form));
        }
        if (TraditionalVerse(character) != character) ++changed;
    }
    EXPECT_EQ(changed, TraditionalCharacterCount);
}

using BuiltInNamesInTraditionalForms = LoadedNameTables;

// Each built-in surname and name character converts to GBK Hanzi of the same count.
TEST_F(BuiltInNamesInTraditionalForms, EveryOneConvertsToGbk)
{
    struct Table {
        ArrayValue table;
        std::string (*convert)(std::string_view);
    };
    for (const Table& entry : {Table{Surnames, TraditionalSurname}, Table{MaleGivenChars, TraditionalGivenName},
                               Table{FemaleGivenChars, TraditionalGivenName}}) {
        for (int32_t i = 1; i <= ArrayElementCount(entry.table); ++i) {
            const std::string name = ArrayElementAt<TextValue>(entry.table, i);
            SCOPED_TRACE(Utf8(name));
            const std::string form = entry.convert(name);
            EXPECT_EQ(form.size(), name.size());
            EXPECT_TRUE(IsCleanGbk(form));
        }
    }
}

// An entry of the reviewed table that agreed with the general conversion would say nothing.
TEST(TraditionalNameForms, EveryReviewedEntryDepartsFromTheGeneralConversion)
{
    std::set<std::string> seen;
    for (int32_t i = 0; i < SurnameFormCount; ++i) {
        SCOPED_TRACE(Utf8(SurnameForms[i].simplified));
        EXPECT_TRUE(seen.insert(SurnameForms[i].simplified).second) << "twice";
        EXPECT_NE(TraditionalVerse(SurnameForms[i].simplified), SurnameForms[i].traditional);
        EXPECT_EQ(TraditionalSurname(SurnameForms[i].simplified), SurnameForms[i].traditional);
        EXPECT_TRUE(IsCleanGbk(SurnameForms[i].traditional));
    }
    seen.clear();
    for (int32_t i = 0; i < GivenNameFormCount; ++i) {
        SCOPED_TRACE(Utf8(GivenNameForms[i].simplified));
        EXPECT_TRUE(seen.insert(GivenNameForms[i].simplified).second) << "twice";
        EXPECT_EQ(std::string(GivenNameForms[i].simplified).size(), 2u);
        EXPECT_NE(TraditionalVerse(GivenNameForms[i].simplified), GivenNameForms[i].traditional);
        EXPECT_EQ(TraditionalGivenName(GivenNameForms[i].simplified), GivenNameForms[i].traditional);
        EXPECT_TRUE(IsCleanGbk(GivenNameForms[i].traditional));
    }
}

}  // namespace
