// Reading typed names: surnames single and compound, blanks, and what cannot be read.
#include <string>

#include <gtest/gtest.h>

#include "namegen/report/read_name.h"
#include "support/gbk.h"

namespace {

TEST(ReadName, SurnameIsTheLongestBuiltInOneTheNameOpensWith)
{
    struct Case {
        const char8_t* typed;
        const char8_t* surname;
        const char8_t* given;
    };
    static const Case cases[] = {
        {u8"张伟", u8"张", u8"伟"},
        {u8"王小明", u8"王", u8"小明"},
        {u8"欧阳娜娜", u8"欧阳", u8"娜娜"},
        {u8"欧阳娜", u8"欧阳", u8"娜"},
        {u8"诸葛亮", u8"诸葛", u8"亮"},
        // The mended spellings of the table: 谷梁 and 归海 are compound surnames.
        {u8"谷梁伟", u8"谷梁", u8"伟"},
        {u8"归海明", u8"归海", u8"明"},
        // A compound surname alone is read as one character's surname and one of the given name.
        {u8"欧阳", u8"欧", u8"阳"},
        // Not a built-in surname: the first character.
        {u8"仝卓", u8"仝", u8"卓"},
        {u8"区志强", u8"区", u8"志强"},
    };
    for (const Case& c : cases) {
        const ReadName name = ReadTypedName(Gbk(c.typed));
        SCOPED_TRACE(Utf8(Gbk(c.typed)));
        ASSERT_TRUE(name.read()) << Utf8(name.problem);
        EXPECT_EQ(Utf8(name.surname), Utf8(Gbk(c.surname)));
        EXPECT_EQ(Utf8(name.given), Utf8(Gbk(c.given)));
        EXPECT_EQ(name.whole(), Gbk(c.typed));
    }
}

TEST(ReadName, BlanksAroundTheNameAreTrimmed)
{
    static const char8_t* const typed[] = {u8"  张伟", u8"张伟  ", u8"\u3000张伟\u3000", u8" \u3000 张伟 \u3000"};
    for (const char8_t* text : typed) {
        const ReadName name = ReadTypedName(Gbk(text));
        SCOPED_TRACE(Utf8(Gbk(text)));
        ASSERT_TRUE(name.read()) << Utf8(name.problem);
        EXPECT_EQ(name.surname, Gbk(u8"张"));
        EXPECT_EQ(name.given, Gbk(u8"伟"));
    }
}

TEST(ReadName, WhatCannotBeReadIsNamed)
{
    struct Case {
        std::string typed;
        const char8_t* problem;
    };
    const Case cases[] = {
        {"", u8"无法读取：没有名字"},
        {Gbk(u8"   "), u8"无法读取：没有名字"},
        {Gbk(u8"张"), u8"无法读取：名字只有 1 个字，至少要 2 个字"},
        {Gbk(u8" 张 "), u8"无法读取：名字只有 1 个字，至少要 2 个字"},
        // At most the longest known surname (爱新觉罗) and two characters.
        {Gbk(u8"张伟伟伟伟伟伟"), u8"无法读取：名字有 7 个字，最多 6 个字"},
        {Gbk(u8"欧阳娜娜娜娜娜"), u8"无法读取：名字有 7 个字，最多 6 个字"},
        {Gbk(u8"张伟伟伟伟"), u8"无法读取：姓“张”后的名“伟伟伟伟”有 4 个字，最多 2 个字"},
        {Gbk(u8"欧阳娜娜娜"), u8"无法读取：姓“欧阳”后的名“娜娜娜”有 3 个字，最多 2 个字"},
        {Gbk(u8"王小明明"), u8"无法读取：姓“王”后的名“小明明”有 3 个字，最多 2 个字"},
        {Gbk(u8"张A"), u8"无法读取：第 2 个字“A”不是 GBK 里的汉字"},
        {Gbk(u8"张 伟"), u8"无法读取：第 2 个字（空格）不是 GBK 里的汉字"},
        {Gbk(u8"张，伟"), u8"无法读取：第 2 个字“，”不是 GBK 里的汉字"},
        {Gbk(u8"张\t伟"), u8"无法读取：第 2 个字（0x09）不是 GBK 里的汉字"},
        // A question mark typed (the dialog names a character outside GBK before it asks).
        {Gbk(u8"张?"), u8"无法读取：第 2 个字“?”不是 GBK 里的汉字"},
        // 〇 is in GBK: only the facts are missing.
        {Gbk(u8"张〇"), u8"无法读取：第 2 个字“〇”在 GBK 里，但本工具没有它的读音、笔画等资料"},
        // A lone lead byte at the end, and one before a byte that cannot trail it.
        {Gbk(u8"张") + "\x81", u8"无法读取：第 2 个字（0x81）不是 GBK 里的汉字"},
        {Gbk(u8"张") + "\x81\x7F" + Gbk(u8"伟"), u8"无法读取：第 2 个字（0x81）不是 GBK 里的汉字"},
    };
    for (const Case& c : cases) {
        const ReadName name = ReadTypedName(c.typed);
        SCOPED_TRACE(Utf8(c.typed));
        EXPECT_FALSE(name.read());
        EXPECT_EQ(Utf8(name.problem), Utf8(Gbk(c.problem)));
    }
}

// A pasted text is judged at once by its length, and nothing of it is read as a name.
TEST(ReadName, ALongPastedTextIsTooLong)
{
    std::string pasted;
    for (int i = 0; i < 10000; ++i) pasted += Gbk(u8"张");
    const ReadName name = ReadTypedName(pasted);
    EXPECT_EQ(Utf8(name.problem), Utf8(Gbk(u8"无法读取：名字有 10000 个字，最多 6 个字")));
    EXPECT_TRUE(name.surname.empty());
}

}  // namespace
