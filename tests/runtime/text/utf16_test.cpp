// The code point at an index (pairs, lone surrogates, the text's end) and its "U+XXXX" label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/text/utf16.h"

namespace {

TEST(Utf16, TheCodePointAtAnIndexAndItsUnits)
{
    struct Case {
        const char* what;
        std::wstring text;
        size_t index;
        char32_t codePoint;
        size_t units;
    };
    static const Case cases[] = {
        {"ASCII", L"ab", 1, U'b', 1},
        {"a BMP Hanzi", L"\u6B27\u9633", 0, U'\u6B27', 1},
        {"the last BMP unit before the surrogates", L"\uD7FF", 0, 0xD7FF, 1},
        {"the first unit after them", L"\uE000", 0, 0xE000, 1},
        {"a surrogate pair", L"a\U00020000b", 1, 0x20000, 2},
        {"the last code point", L"\U0010FFFF", 0, 0x10FFFF, 2},
        {"the low half of a pair, read alone", L"\U00020000", 1, 0xDC00, 1},
        {"a lone high surrogate", L"\xD800x", 0, 0xD800, 1},
        {"two high surrogates", L"\xDBFF\xDBFF", 0, 0xDBFF, 1},
        {"a lone low surrogate", L"x\xDFFF", 1, 0xDFFF, 1},
        {"a high surrogate at the text's end", L"ab\xD83D", 2, 0xD83D, 1},
        {"the text's end", L"ab", 2, 0, 0},
        {"past the text's end", L"ab", 3, 0, 0},
        {"an empty text", L"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CodePointUnits got = CodePointAt(c.text, c.index);
        EXPECT_EQ(static_cast<uint32_t>(got.codePoint), static_cast<uint32_t>(c.codePoint));
        EXPECT_EQ(got.units, c.units);
        const std::wstring_view character = std::wstring_view(c.text).substr(std::min(c.index, c.text.size()), c.units);
        EXPECT_TRUE(CharacterAt(c.text, c.index) == character);
    }
}

TEST(Utf16, SurrogatesAreTheirTwoRanges)
{
    struct Case {
        char32_t unit;
        bool high;
        bool low;
    };
    static const Case cases[] = {
        {0xD7FF, false, false}, {0xD800, true, false}, {0xDBFF, true, false},
        {0xDC00, false, true},  {0xDFFF, false, true}, {0xE000, false, false},
        {0x20000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.unit));
        EXPECT_EQ(IsHighSurrogate(c.unit), c.high);
        EXPECT_EQ(IsLowSurrogate(c.unit), c.low);
        EXPECT_EQ(IsSurrogate(c.unit), c.high || c.low);
    }
}

TEST(Utf16, ALabelHasAtLeastFourUpperCaseHexDigits)
{
    struct Case {
        char32_t codePoint;
        const char* label;
    };
    static const Case cases[] = {
        {0, "U+0000"},          {0x9, "U+0009"},       {0x7F, "U+007F"},       {0x4E2D, "U+4E2D"},
        {0xFFFD, "U+FFFD"},     {0xD800, "U+D800"},    {0x10000, "U+10000"},   {0x20000, "U+20000"},
        {0x1F600, "U+1F600"},   {0x10FFFF, "U+10FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CodePointLabelGbk(c.codePoint), c.label);
        const std::string_view label(c.label);
        EXPECT_TRUE(CodePointLabel(c.codePoint) == std::wstring(label.begin(), label.end()));
    }
}

}  // namespace
