// The choices dialog's checks as a table: what each entry stores, or the message it is refused with.
#include "app/choices/name_choices_check.h"

#include <string>

#include <gtest/gtest.h>

#include "support/gbk.h"

namespace {

struct Entry {
    const char* what;
    const char8_t* generation;
    char32_t generationUnmapped;
    uint8_t place;
    GivenNameLength length;
    const char8_t* avoided;
    char32_t avoidedUnmapped;
    ChoicesLeave leaves;  // the generator's answer
    // Expected: the message (empty when the entry stands) and its field, or what is stored.
    const char8_t* message;
    ChoicesField field;
    const char8_t* storedGeneration;
    const char8_t* storedAvoided;
};

constexpr auto Two = GivenNameLength::Two;
constexpr auto One = GivenNameLength::One;
constexpr auto Mixed = GivenNameLength::Mixed;
constexpr auto None = ChoicesField::None;
constexpr auto Names = ChoicesLeave::Names;
constexpr auto Generation = ChoicesField::GenerationChar;
constexpr auto Avoided = ChoicesField::AvoidChars;

const Entry entries[] = {
    {"nothing chosen", u8"", 0, 1, Two, u8"", 0, Names, u8"", None, u8"", u8""},
    {"a generation character", u8"德", 0, 2, Two, u8"", 0, Names, u8"", None, u8"德", u8""},
    {"blanks around it", u8" 德　", 0, 1, Mixed, u8"", 0, Names, u8"", None, u8"德", u8""},
    {"two characters", u8"德志", 0, 1, Two, u8"", 0, Names, u8"字辈只能是一个字。", Generation, u8"", u8""},
    {"two with a blank", u8"德 志", 0, 1, Two, u8"", 0, Names, u8"字辈只能是一个字。", Generation, u8"", u8""},
    {"a letter", u8"a", 0, 1, Two, u8"", 0, Names, u8"字辈须是一个汉字。", Generation, u8"", u8""},
    {"a sign", u8"，", 0, 1, Two, u8"", 0, Names, u8"字辈须是一个汉字。", Generation, u8"", u8""},
    {"outside GBK", u8"", 0x151, 1, Two, u8"", 0, Names, u8"字辈中的字符 U+0151 不在 GBK 字符集中，请换一个字。",
     Generation, u8"", u8""},
    {"outside GBK beyond the BMP", u8"", 0x20087, 1, Two, u8"", 0, Names,
     u8"字辈中的字符 U+20087 不在 GBK 字符集中，请换一个字。", Generation, u8"", u8""},
    {"one character: the generation field counts for nothing", u8"德志", 0x151, 2, One, u8"明", 0, Names, u8"", None,
     u8"", u8"明"},
    {"avoided, kept once each without blanks and separators", u8"", 0, 1, Two, u8"明，华、明 伟;a,；华", 0, Names, u8"",
     None, u8"", u8"明华伟a"},
    {"avoided outside GBK", u8"", 0, 1, Two, u8"", 0x151, Names, u8"避讳字中的字符 U+0151 不在 GBK 字符集中，请删去它。",
     Avoided, u8"", u8""},
    {"the generation character avoided", u8"德", 0, 1, Two, u8"明德", 0, Names, u8"字辈“德”也在避讳字中。",
     Generation, u8"", u8""},
    {"with one-character names the generation character may be avoided", u8"德", 0, 1, One, u8"明德", 0, Names, u8"",
     None, u8"", u8"明德"},
    {"no character left for a place", u8"", 0, 1, Two, u8"明", 0, ChoicesLeave::NoCharacter, u8"避讳的字太多：名字中已没有可用的字。",
     Avoided, u8"", u8""},
};

TEST(NameChoicesCheck, Entries)
{
    for (const Entry& row : entries) {
        SCOPED_TRACE(row.what);
        ChoicesEntry entry;
        entry.generationChar = {Gbk(row.generation), row.generationUnmapped};
        entry.generationPlace = row.place;
        entry.length = row.length;
        entry.avoidChars = {Gbk(row.avoided), row.avoidedUnmapped};
        entry.traditional = true;
        NameChoices asked;
        bool askedAtAll = false;
        const ChoicesCheck check = CheckChoices(entry, [&](const NameChoices& choices) {
            asked = choices;
            askedAtAll = true;
            return row.leaves;
        });
        EXPECT_EQ(Utf8(check.message), Utf8(Gbk(row.message)));
        EXPECT_EQ(check.field, row.field);
        ASSERT_EQ(check.choices.has_value(), check.message.empty());
        if (!check.choices) continue;
        EXPECT_EQ(Utf8(check.choices->generationChar), Utf8(Gbk(row.storedGeneration)));
        EXPECT_EQ(Utf8(check.choices->avoidChars), Utf8(Gbk(row.storedAvoided)));
        EXPECT_EQ(check.choices->generationPlace, row.place);
        EXPECT_EQ(check.choices->length, row.length);
        EXPECT_TRUE(check.choices->traditional);
        // The generator was asked about exactly what is stored.
        ASSERT_TRUE(askedAtAll);
        EXPECT_EQ(asked.generationChar, check.choices->generationChar);
        EXPECT_EQ(asked.avoidChars, check.choices->avoidChars);
    }
}

// Three hundred distinct avoided characters may be stored; one more is refused, repeats not counted.
TEST(NameChoicesCheck, AtMostThreeHundredAvoidedCharacters)
{
    std::string avoided;
    for (int lead = 0xB0; avoided.size() < 600; ++lead)
        for (int trail = 0xA1; trail <= 0xFE && avoided.size() < 600; ++trail) avoided += {char(lead), char(trail)};
    auto never = [](const NameChoices&) { return ChoicesLeave::Names; };
    ChoicesEntry entry;
    entry.avoidChars.gbk = avoided + avoided;
    ChoicesCheck check = CheckChoices(entry, never);
    ASSERT_TRUE(check.choices);
    EXPECT_EQ(check.choices->avoidChars, avoided);
    entry.avoidChars.gbk = avoided + Gbk(u8"中");
    check = CheckChoices(entry, never);
    EXPECT_FALSE(check.choices);
    EXPECT_EQ(Utf8(check.message), Utf8(Gbk(u8"避讳字最多 300 个，现在有 301 个。")));
}

// The filters are stored as chosen; the generator is asked about them, and choices that leave
// nothing are refused with the reason.
TEST(NameChoicesCheck, Filters)
{
    static const struct {
        const char* what;
        const char8_t* generation;
        uint8_t levels;
        ChoicesLeave leaves;
        const char8_t* message;
        ChoicesField field;
    } rows[] = {
        {"all three", u8"", 2, ChoicesLeave::Names, u8"", ChoicesField::None},
        {"no name left", u8"", 1, ChoicesLeave::NoName, u8"这些筛选条件排除了所有的姓名，请少选一些。", ChoicesField::Filters},
        {"no character left", u8"", 1, ChoicesLeave::NoCharacter,
         u8"避讳字和常用字的限制合起来太多：名字中已没有可用的字。", ChoicesField::AvoidChars},
        {"a generation character of the second level with the first only", u8"亓", 1, ChoicesLeave::Names,
         u8"字辈“亓”不在所选的常用字之内。", ChoicesField::GenerationChar},
        {"a generation character of the second level with both", u8"亓", 2, ChoicesLeave::Names, u8"", ChoicesField::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ChoicesEntry entry;
        entry.generationChar = {Gbk(row.generation), 0};
        entry.avoidHomophones = entry.avoidSameTones = true;
        entry.commonCharsOnly = row.levels;
        NameChoices asked;
        const ChoicesCheck check = CheckChoices(entry, [&](const NameChoices& choices) {
            asked = choices;
            return row.leaves;
        });
        EXPECT_EQ(Utf8(check.message), Utf8(Gbk(row.message)));
        EXPECT_EQ(check.field, row.field);
        if (!check.choices) continue;
        EXPECT_TRUE(check.choices->avoidHomophones);
        EXPECT_TRUE(check.choices->avoidSameTones);
        EXPECT_EQ(check.choices->commonCharsOnly, row.levels);
        EXPECT_TRUE(asked.avoidHomophones && asked.avoidSameTones);
        EXPECT_EQ(asked.commonCharsOnly, row.levels);
    }
}

// The favoured elements, chosen in the birth dialog, pass through as they are; the generator is
// asked with them, and a refusal names them.
TEST(NameChoicesCheck, FavouredElementsPassThroughAndAreWeighed)
{
    static const struct {
        const char* what;
        ChoicesLeave leaves;
        const char8_t* message;
    } rows[] = {
        {"names left", ChoicesLeave::Names, u8""},
        {"no name left", ChoicesLeave::NoName, u8"这些筛选条件和偏重的五行排除了所有的姓名，请少选一些。"},
        {"no character left", ChoicesLeave::NoCharacter, u8"避讳字、常用字和偏重五行的限制合起来太多：名字中已没有可用的字。"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ChoicesEntry entry;
        entry.favouredElements = 4 | 8;
        uint8_t asked = 0;
        const ChoicesCheck check = CheckChoices(entry, [&](const NameChoices& choices) {
            asked = choices.favouredElements;
            return row.leaves;
        });
        EXPECT_EQ(asked, 4 | 8);
        EXPECT_EQ(Utf8(check.message), Utf8(Gbk(row.message)));
        if (check.choices) {
            EXPECT_EQ(check.choices->favouredElements, 4 | 8);
        }
    }
}

}  // namespace
