// WideFromGbk and GbkFromWide against texts spelled in both forms here, every GBK character there
// and back, broken GBK read with U+FFFD, and characters without a GBK form refused at their index.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "runtime/text/gbk_wide.h"

namespace {

struct BothWays {
    const char* what;
    std::string gbk;
    std::wstring wide;
};

const BothWays kBothWays[] = {
    {"empty", "", L""},
    {"ASCII", "Tovira 1.0\t<a|b>\\@~\r\n", L"Tovira 1.0\t<a|b>\\@~\r\n"},
    {"a NUL inside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    {"ouyang", "\xC5\xB7\xD1\xF4", L"\u6B27\u9633"},
    {"pinyin letters", "\xA8\xA1 \xA8\xB5 \xA8\xB6 \xA8\xB7 \xA8\xB8 \xA8\xB9", L"\u0101 \u01D6 \u01D8 \u01DA \u01DC \u00FC"},
    {"first GBK character", "\x81\x40", L"\u4E02"},
    {"last GBK character", "\xFE\x4F", L"\uFA29"},
    {"a trail byte that is ASCII", "\xB1\x7C\x81\x40", L"\u7727\u4E02"},
    {"the euro sign of code page 936", "\x80", L"\u20AC"},
    {"a name line with its reading", "\xC5\xB7\xD1\xF4\xCE\xB0\xC7\xBF\t\xA8\xAD", L"\u6B27\u9633\u4F1F\u5F3A\t\u014D"},
};

TEST(GbkWide, TextsConvertBothWays)
{
    for (const BothWays& c : kBothWays) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(WideFromGbk(c.gbk) == c.wide);
        size_t unmapped = 12345;
        const std::optional<std::string> gbk = GbkFromWide(c.wide, &unmapped);
        ASSERT_TRUE(gbk.has_value());
        EXPECT_TRUE(*gbk == c.gbk);
        EXPECT_EQ(unmapped, 12345u) << "left alone when every character maps";
    }
}

// Broken GBK: each byte that begins no character reads U+FFFD, and the next byte is read anew.
TEST(GbkWide, BytesThatAreNotGbkReadAsReplacementCharacters)
{
    struct Case {
        const char* what;
        std::string gbk;
        std::wstring wide;
    };
    static const Case cases[] = {
        {"a lone lead byte", "\xC5", L"\uFFFD"},
        {"a lone lead byte at the end", "\xC5\xB7\xD1", L"\u6B27\uFFFD"},
        {"a lead byte before a control character", "\xC5\r\n", L"\uFFFD\r\n"},
        {"a lead byte before 0xFF", "a\xC5\xFF" "b", L"a\uFFFD\uFFFDb"},
        {"0xFF alone", "\xFF", L"\uFFFD"},
        {"a lead byte before DEL", "\xC5\x7F\xC5\xB7", L"\uFFFD\x7F\u6B27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(WideFromGbk(c.gbk) == c.wide);
    }
}

TEST(GbkWide, CharactersWithoutGbkFormAreRefusedAtTheirIndex)
{
    struct Case {
        const char* what;
        std::wstring wide;
        size_t firstUnmapped;
    };
    static const Case cases[] = {
        {"an extension B Hanzi", L"\U00020000", 0},
        {"an emoji after a surname", L"\u6B27\u9633\U0001F600", 2},
        {"Hangul", L"ab\uD55C\uAE00", 2},
        {"a letter only a best fit could give", L"\u0151", 0},
        {"a lone high surrogate", L"\x6B27\xD800\x9633", 1},
        {"a lone low surrogate", L"\xDC00", 0},
        {"a high surrogate at the end", L"abc\xD83D", 3},
        {"the first of two", L"x\U00020000\U0001F600", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t unmapped = 12345;
        EXPECT_FALSE(GbkFromWide(c.wide, &unmapped).has_value());
        EXPECT_EQ(unmapped, c.firstUnmapped);
        EXPECT_FALSE(GbkFromWide(c.wide).has_value()) << "the index is optional";
    }
}

TEST(GbkWide, WithQuestionMarksEachCharacterWithoutAGbkFormIsOneQuestionMark)
{
    struct Case {
        const char* what;
        std::wstring wide;
        std::string gbk;
    };
    static const Case cases[] = {
        {"all GBK", L"\u6B27\u9633\r\n", "\xC5\xB7\xD1\xF4\r\n"},
        {"a pair", L"\u6B27\U00020000\u9633", "\xC5\xB7?\xD1\xF4"},
        {"Hangul", L"a\uD55C\uAE00b", "a??b"},
        {"lone surrogates", L"\xDC00x\xD800", "?x?"},
        {"a best fit is no form", L"\u0151", "?"},
        {"empty", L"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GbkFromWideWithQuestionMarks(c.wide), c.gbk);
    }
    // Across the stretches the long text is converted in (2^16 units), a pair on an edge included.
    std::wstring wide;
    std::string gbk;
    for (int i = 0; wide.size() < 200000; ++i) {
        const bool edge = wide.size() == 65535 || wide.size() == 131071;
        const bool unmapped = edge || i % 997 == 0;
        wide += edge ? L"\U00020000" : unmapped ? L"\uD55C" : L"\u4F1F";
        gbk += unmapped ? "?" : "\xCE\xB0";
    }
    EXPECT_EQ(GbkFromWideWithQuestionMarks(wide), gbk);
}

// Every two-byte character of code page 936, whatever the system's code page is.
TEST(GbkWide, EveryGbkCharacterGoesThereAndBack)
{
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
            wchar_t unit[2];
            if (MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes, 2, unit, 2) != 1) continue;
            ++characters;
            const std::wstring wide = WideFromGbk(std::string_view(bytes, 2));
            ASSERT_EQ(wide, std::wstring(1, unit[0])) << std::hex << lead << ' ' << trail;
            const std::optional<std::string> back = GbkFromWide(wide);
            ASSERT_TRUE(back.has_value()) << std::hex << lead << ' ' << trail;
            ASSERT_EQ(*back, std::string(bytes, 2)) << std::hex << lead << ' ' << trail;
        }
    }
    EXPECT_GE(characters, 21886) << "at least the 21,886 characters of GBK";
}

}  // namespace
