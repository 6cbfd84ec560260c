// The generated Hanzi readings against the system's code page 936: which cells are Hanzi, the
// letters of every syllable, and known readings.
#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "namegen/readings/hanzi_readings.h"
#include "namegen/readings/name_reading.h"
#include "support/gbk.h"

namespace {

// The character two GBK bytes stand for in code page 936, or 0 when they stand for none.
wchar_t DecodeGbk(unsigned char lead, unsigned char trail)
{
    char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    wchar_t wide[2] = {};
    int count = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes, 2, wide, 2);
    return count == 1 ? wide[0] : 0;
}

bool IsIdeograph(wchar_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3007;
}

TEST(HanziReadings, EveryHanziOfCodePage936HasACellAndNothingElseHasOne)
{
    int hanzi = 0, unread = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            uint16_t syllable = HanziSyllableAt(lead, trail);
            ASSERT_LT(syllable, HanziSyllableCount);
            wchar_t c = DecodeGbk(lead, trail);
            SCOPED_TRACE(testing::Message() << std::hex << lead << trail << " U+" << int(c));
            EXPECT_EQ(syllable != NotHanzi, IsIdeograph(c));
            hanzi += syllable != NotHanzi;
            unread += syllable == HanziWithoutReading;
        }
    }
    EXPECT_EQ(hanzi, 20924);
    EXPECT_EQ(unread, 24);
}

// Every letter of every syllable, seen through code page 936: Hanyu Pinyin's lower-case letters
// with the tone marks and ü that GBK has; ü only after n and l.
TEST(HanziReadings, EverySyllableIsLowerCasePinyinInGbk)
{
    const std::wstring allowed = L"abcdefghijklmnopqrstuwxyz\u0101\u00E1\u01CE\u00E0\u0113\u00E9\u011B\u00E8"
                                 L"\u012B\u00ED\u01D0\u00EC\u014D\u00F3\u01D2\u00F2\u016B\u00FA\u01D4\u00F9"
                                 L"\u01D6\u01D8\u01DA\u01DC\u00FC\u0144\u0148";
    const std::wstring umlauts = L"\u01D6\u01D8\u01DA\u01DC\u00FC";
    EXPECT_STREQ(HanziSyllables[NotHanzi].text, "");
    EXPECT_STREQ(HanziSyllables[HanziWithoutReading].text, "?");
    for (int i = 2; i < HanziSyllableCount; ++i) {
        const SyllableSpelling& syllable = HanziSyllables[i];
        SCOPED_TRACE(Utf8(syllable.text));
        ASSERT_EQ(std::strlen(syllable.text), syllable.length);
        wchar_t wide[16] = {};
        int count = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, syllable.text, syllable.length, wide, 16);
        ASSERT_GT(count, 0);
        std::wstring letters(wide, count);
        EXPECT_EQ(letters.find_first_not_of(allowed), std::wstring::npos);
        for (size_t at = letters.find_first_of(umlauts); at != std::wstring::npos;
             at = letters.find_first_of(umlauts, at + 1))
            EXPECT_TRUE(at > 0 && (letters[at - 1] == L'n' || letters[at - 1] == L'l'));
        // Exactly the syllables opening with a, o or e take an apostrophe inside a word.
        bool aoe = std::wstring(L"aoe\u0101\u00E1\u01CE\u00E0\u014D\u00F3\u01D2\u00F2\u0113\u00E9\u011B\u00E8")
                       .find(letters[0]) != std::wstring::npos;
        EXPECT_EQ(OpensWithAoe(syllable.text, syllable.length), aoe);
    }
}

TEST(HanziReadings, KnownCharactersTakeTheirMostCommonReading)
{
    struct Case {
        const char8_t* character;
        const char8_t* reading;
    };
    static const Case cases[] = {
        {u8"伟", u8"wěi"}, {u8"安", u8"ān"},  {u8"女", u8"nǚ"},   {u8"吕", u8"lǚ"},   {u8"略", u8"lüè"},
        {u8"居", u8"jū"},  {u8"去", u8"qù"},  {u8"徐", u8"xú"},   {u8"鱼", u8"yú"},   {u8"强", u8"qiáng"},
        {u8"单", u8"dān"}, {u8"曾", u8"céng"}, {u8"乐", u8"lè"},  {u8"爱", u8"ài"},
        {u8"兙", u8"?"}, {u8"〇", u8"?"},  // Hanzi the data gives no reading
    };
    for (const Case& c : cases) {
        std::string character = Gbk(c.character);
        SCOPED_TRACE(Utf8(character));
        std::string word;
        AppendWordReading(word, character.data(), static_cast<uint32_t>(character.size()));
        EXPECT_EQ(word, Gbk(c.reading));
    }
    // FD9C is U+F92C, a compatibility ideograph: read as U+90CE, the unified one it stands for.
    std::string word;
    AppendWordReading(word, "\xFD\x9C", 2);
    EXPECT_EQ(word, Gbk(u8"láng"));
}

}  // namespace
