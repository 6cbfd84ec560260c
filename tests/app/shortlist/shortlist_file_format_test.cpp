// The bytes of shortlist.txt as tables: written and read back, and each form that cannot be read.
#include "app/shortlist/shortlist_file_format.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/gbk.h"
#include "support/kept_names.h"

namespace {

std::string Bytes(const char8_t* utf8) { return std::string(reinterpret_cast<const char*>(utf8)); }

TEST(ShortlistFileFormat, NamesAreWrittenAsUtf8WithAMarkATabBeforeTheVerseAndCrlf)
{
    const std::vector<KeptName> names = {Kept(u8"张伟"), Kept(u8"李明月", u8"《静夜思》李白 床前明月光, \"疑是\"地上霜"),
                                         Kept(u8"欧阳娜娜")};
    EXPECT_EQ(ShortlistBytes(names), Bytes(u8"\uFEFF张伟\r\n李明月\t《静夜思》李白 床前明月光, \"疑是\"地上霜\r\n欧阳娜娜\r\n"));
    EXPECT_EQ(ShortlistBytes({}), "\xEF\xBB\xBF");
}

TEST(ShortlistFileFormat, WhatIsWrittenReadsBackTheSame)
{
    const std::vector<std::vector<KeptName>> lists = {
        {},
        {Kept(u8"张伟")},
        {Kept(u8"李明月", u8"《静夜思》床前明月光"), Kept(u8"司马光", u8"《资治通鉴》=1+2"), Kept(u8"王芳")},
    };
    for (const std::vector<KeptName>& names : lists) {
        SCOPED_TRACE(names.size());
        const ShortlistReading reading = ReadShortlistBytes(ShortlistBytes(names));
        EXPECT_TRUE(reading.read()) << Utf8(reading.problem);
        EXPECT_EQ(reading.names, names);
    }
}

TEST(ShortlistFileFormat, WhatAPersonsEditorMayWriteIsRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<KeptName> names;
    };
    const Case cases[] = {
        {"no mark", Bytes(u8"张伟\r\n李白\r\n"), {Kept(u8"张伟"), Kept(u8"李白")}},
        {"LF line ends, no last one", Bytes(u8"\uFEFF张伟\n李白"), {Kept(u8"张伟"), Kept(u8"李白")}},
        {"empty and blank lines", Bytes(u8"\uFEFF\r\n张伟\r\n  \r\n\u3000\r\n李白\r\n\r\n"), {Kept(u8"张伟"), Kept(u8"李白")}},
        {"blanks around a name", Bytes(u8" 张伟\u3000\t《诗》句\r\n"), {Kept(u8"张伟", u8"《诗》句")}},
        {"a name twice: the first stands", Bytes(u8"张伟\t《一》\r\n李白\r\n张伟\t《二》\r\n"),
         {Kept(u8"张伟", u8"《一》"), Kept(u8"李白")}},
        {"a line of 1000 characters", Bytes(u8"张伟\t") + std::string(997, 'a') + "\r\n",
         {{Gbk(u8"张伟"), std::string(997, 'a')}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShortlistReading reading = ReadShortlistBytes(c.bytes);
        EXPECT_TRUE(reading.read()) << Utf8(reading.problem);
        EXPECT_EQ(reading.names, c.names);
    }
}

TEST(ShortlistFileFormat, EachFormThatCannotBeReadSaysWhyAndGivesNoName)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char8_t* problem;
    };
    std::string longLine = Bytes(u8"张伟\t");
    for (int i = 0; i < 998; ++i) longLine += Bytes(u8"字");
    const Case cases[] = {
        {"GBK bytes", "\xD5\xC5\xCE\xB0\r\n", u8"文件不是 UTF-8 文本"},
        {"a lone continuation byte", Bytes(u8"张伟\r\n") + "\x80\r\n", u8"文件不是 UTF-8 文本"},
        {"a sequence cut short", Bytes(u8"张伟\r\n") + "\xE5\xBC", u8"文件不是 UTF-8 文本"},
        {"an overlong slash", "\xC0\xAF\r\n", u8"文件不是 UTF-8 文本"},
        {"a surrogate's code", "\xED\xA0\x80\r\n", u8"文件不是 UTF-8 文本"},
        {"above U+10FFFF", "\xF4\x90\x80\x80\r\n", u8"文件不是 UTF-8 文本"},
        {"a line of 1001 characters", Bytes(u8"李白\r\n") + longLine + "\r\n", u8"第 2 行有 1001 个字，超过了 1000 个"},
        {"a name of one character", Bytes(u8"张伟\r\n李\r\n"), u8"第 2 行的名字无法读取：名字只有 1 个字，至少要 2 个字"},
        {"a name that is no Hanzi", Bytes(u8"Zhang Wei\r\n"), u8"第 1 行的名字无法读取：第 1 个字“Z”不是 GBK 里的汉字"},
        {"a character without a GBK form", Bytes(u8"张𠀀\r\n"), u8"第 1 行有 GBK 里没有的字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShortlistReading reading = ReadShortlistBytes(c.bytes);
        EXPECT_FALSE(reading.read());
        EXPECT_EQ(Utf8(reading.problem), Utf8(Gbk(c.problem)));
        EXPECT_TRUE(reading.names.empty());
    }
}

// A kept book name reads as its verse holds it, as Ctrl+D on the line it came from does: 东 + 门涉,
// though 东门 is a surname too; the file keeps the verse, not the line's reading.
TEST(ShortlistFileFormat, AKeptBookNameReadsWhereItsVerseHoldsTheGivenName)
{
    const KeptName kept = Kept(u8"东门涉", u8"《楚辞·七谏·哀命》念私门之正匠兮，遥涉江而远去。");
    const ReadName read = ReadKeptName(kept);
    EXPECT_EQ(Utf8(read.surname), Utf8(Gbk(u8"东")));
    EXPECT_EQ(Utf8(read.given), Utf8(Gbk(u8"门涉")));
    EXPECT_NE(KeptNameReport(kept, nullptr).find(Gbk(u8"拼音：dōng ménshè\r\n")), std::string::npos);
    const ShortlistReading reading = ReadShortlistBytes(Bytes(u8"东门涉\t") + Bytes(u8"《楚辞·七谏·哀命》念私门之正匠兮，遥涉江而远去。") + "\r\n");
    ASSERT_TRUE(reading.read());
    EXPECT_EQ(reading.names, std::vector<KeptName>{kept});
    EXPECT_EQ(Utf8(ReadKeptName(Kept(u8"东门涉")).surname), Utf8(Gbk(u8"东门")));  // without a verse, the longest surname
}

}  // namespace
