// The saved list's bytes in each format, as tables: the list's text as the window shows it, and
// the file's bytes, spelled in UTF-8 (u8 literals) or as byte escapes.
#include "app/save/list_file_formats.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Bytes(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }

const std::string Mark = "\xEF\xBB\xBF";

// Lines as the program writes them: plain, with readings, with a source, with both.
const wchar_t Plain[] = L"姓名列表如下：\r\n欧阳伟强\r\n李白\r\n";
const wchar_t WithReadings[] = L"姓名列表如下：\r\n欧阳伟强\tōuyáng wěiqiáng\r\n单雄\tshàn xióng\r\n";
const wchar_t WithSources[] =
    L"姓名列表如下：\r\n"
    L"李明月\tlǐ míngyuè\t《静夜思》床前明月光, 疑是\"地上\"霜\r\n"
    L"欧阳关雎\t《诗经·关雎》关关雎鸠，在河之洲\r\n";

TEST(ListFileFormats, Utf8IsAMarkThenTheTextAsItStands)
{
    struct Case {
        const char* what;
        std::wstring list;
        std::string bytes;
    };
    const Case cases[] = {
        {"the heading alone", L"姓名列表如下：\r\n", Mark + Bytes(u8"姓名列表如下：\r\n")},
        {"readings", WithReadings,
         Mark + Bytes(u8"姓名列表如下：\r\n欧阳伟强\tōuyáng wěiqiáng\r\n单雄\tshàn xióng\r\n")},
        {"欧阳 as bytes", L"欧阳", Mark + "\xE6\xAC\xA7\xE9\x98\xB3"},
        {"no line end at the end, a character beyond U+FFFF", L"张\r\n\U0001F600", Mark + "\xE5\xBC\xA0\r\n\xF0\x9F\x98\x80"},
        {"a lone surrogate", std::wstring(L"a") + wchar_t(0xD800) + L"b", Mark + "a\xEF\xBF\xBD" "b"},
        {"empty", L"", Mark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8FileBytes(c.list), c.bytes);
    }
}

TEST(ListFileFormats, GbkIsTheTextInCodePage936WithoutAMark)
{
    struct Case {
        const char* what;
        std::wstring list;
        std::string bytes;
    };
    const Case cases[] = {
        {"the heading and 欧阳 with its reading", L"姓名列表如下：\r\n欧阳\tōuyáng\r\n",
         "\xD0\xD5\xC3\xFB\xC1\xD0\xB1\xED\xC8\xE7\xCF\xC2\xA3\xBA\r\n\xC5\xB7\xD1\xF4\t\xA8\xAD" "uy\xA8\xA2" "ng\r\n"},
        {"ASCII", L"Smith\r\n", "Smith\r\n"},
        {"empty", L"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t unmapped = 99;
        EXPECT_EQ(GbkFileBytes(c.list, &unmapped), c.bytes);
        EXPECT_EQ(unmapped, 99u) << "untouched when every character converts";
    }
}

// Never a silent '?': a character without a GBK form refuses the whole file and says where.
TEST(ListFileFormats, GbkRefusesACharacterOutsideGbkAndNamesItsPlace)
{
    struct Case {
        const char* what;
        std::wstring list;
        size_t firstUnmapped;
    };
    const Case cases[] = {
        {"a katakana middle dot", L"李\u30FB白", 1},
        {"Hangul after a line", L"张三\r\n한", 4},
        {"a character beyond U+FFFF", L"王\U0001F600", 1},
        {"the first of two", L"ab\uAC00\u30FB", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t unmapped = 99;
        EXPECT_EQ(GbkFileBytes(c.list, &unmapped), std::nullopt);
        EXPECT_EQ(unmapped, c.firstUnmapped);
    }
}

TEST(ListFileFormats, CsvHasTheColumnsTheLinesHaveAndOneRowAName)
{
    struct Case {
        const char* what;
        std::wstring list;
        const char8_t* csv;  // after the mark
    };
    const Case cases[] = {
        {"names only", Plain, u8"姓名\r\n欧阳伟强\r\n李白\r\n"},
        {"readings", WithReadings, u8"姓名,拼音\r\n欧阳伟强,ōuyáng wěiqiáng\r\n单雄,shàn xióng\r\n"},
        {"sources, a verse with a comma and quotation marks", WithSources,
         u8"姓名,拼音,出处\r\n"
         u8"李明月,lǐ míngyuè,\"《静夜思》床前明月光, 疑是\"\"地上\"\"霜\"\r\n"
         u8"欧阳关雎,,《诗经·关雎》关关雎鸠，在河之洲\r\n"},
        {"a source without readings", L"姓名列表如下：\r\n李白\t《将进酒》天生我材必有用\r\n",
         u8"姓名,出处\r\n李白,《将进酒》天生我材必有用\r\n"},
        {"readings on some lines only", L"姓名列表如下：\r\n欧阳伟强\r\n李白\tlǐ bái\r\n",
         u8"姓名,拼音\r\n欧阳伟强,\r\n李白,lǐ bái\r\n"},
        {"the heading alone", L"姓名列表如下：\r\n", u8"姓名\r\n"},
        {"empty", L"", u8"姓名\r\n"},
        {"no heading: the first line is a name", L"欧阳伟强\r\n李白", u8"姓名\r\n欧阳伟强\r\n李白\r\n"},
        {"empty lines make no row", L"姓名列表如下：\r\n\r\n李白\r\n\r\n", u8"姓名\r\n李白\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CsvFileBytes(c.list), Mark + Bytes(c.csv));
    }
}

// What the user typed is one field, quoted where RFC 4180 asks, whatever columns the rest has.
TEST(ListFileFormats, CsvKeepsATypedLineAsOneField)
{
    struct Case {
        const char* what;
        std::wstring line;
        const char8_t* field;
    };
    const Case cases[] = {
        {"a comma", L"我们喜欢的, 还要再想", u8"\"我们喜欢的, 还要再想\""},
        {"quotation marks", L"\"小宝\"", u8"\"\"\"小宝\"\"\""},
        {"more tabs than a name has", L"a\tb\tc\td", u8"a\tb\tc\td"},
        {"an empty field", L"李白\t\tlǐ", u8"李白\t\tlǐ"},
        {"a reading after a source", L"李白\t《静夜思》\tlǐ bái", u8"李白\t《静夜思》\tlǐ bái"},
        {"a lone line feed", L"一\n二", u8"\"一\n二\""},
        {"a lone carriage return", L"一\r二", u8"\"一\r二\""},
        {"a formula", L"=HYPERLINK(\"http://x\")", u8"\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"a sum", L"+1+2", u8"'+1+2"},
        {"a minus", L"-2+3", u8"'-2+3"},
        {"an at sign", L"@SUM(1)", u8"'@SUM(1)"},
        {"a sign inside the field", L"王=李", u8"王=李"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring list = std::wstring(L"姓名列表如下：\r\n欧阳伟强\tōuyáng wěiqiáng\r\n") + c.line + L"\r\n";
        EXPECT_EQ(CsvFileBytes(list),
                  Mark + Bytes(u8"姓名,拼音\r\n欧阳伟强,ōuyáng wěiqiáng\r\n") + Bytes(c.field) + ",\r\n");
    }
}

}  // namespace
