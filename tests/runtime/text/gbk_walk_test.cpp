// The GBK walk against the system's own code page 936: every lead and trail byte, and the steps.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/text/gbk_walk.h"

namespace {

TEST(GbkWalk, LeadBytesAreCodePage936s)
{
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(IsGbkLeadByte(static_cast<unsigned char>(byte)), bool(IsDBCSLeadByteEx(936, BYTE(byte))));
    }
}

// A byte trails a lead byte exactly when the pair is one character to the system: it turns into
// one UTF-16 unit, and back into the same two bytes.
TEST(GbkWalk, TrailBytesMakeOneCharacterWithALeadByte)
{
    for (int byte = 1; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char pair[] = {'\xB0', static_cast<char>(byte)};
        wchar_t wide[4] = {};
        const int units = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, pair, 2, wide, 4);
        char back[4] = {};
        const int bytes = units == 1 ? WideCharToMultiByte(936, 0, wide, 1, back, 4, nullptr, nullptr) : 0;
        const bool oneCharacter = units == 1 && bytes == 2 && back[0] == pair[0] && back[1] == pair[1];
        EXPECT_EQ(IsGbkTrailByte(static_cast<unsigned char>(byte)), oneCharacter);
    }
}

TEST(GbkWalk, StepsByCharacters)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> starts;
    };
    const Case cases[] = {
        {"Latin", "ab", {0, 1}},
        {"a trail byte that is a backslash", "\x5C\xB1\x5C|", {0, 1, 3}},
        {"two characters", "\xD5\xC5\xC8\xFD", {0, 2}},
        {"a lone lead byte at the end", "a\xB0", {0, 1}},
        {"a lead byte before a byte that cannot trail", "\xB0,\xB0\x7F", {0, 1, 2, 3}},
        {"0x80 and 0xFF stand alone", "\x80\x41\xFF\x41", {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<size_t> starts;
        for (size_t at = 0; at < c.text.size(); at = NextGbkCharacter(c.text.data(), at, c.text.size()))
            starts.push_back(at);
        EXPECT_EQ(starts, c.starts);
    }
}

}  // namespace
