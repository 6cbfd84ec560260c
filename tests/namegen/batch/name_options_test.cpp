// GenerateNames with its two options: the reading after each name, and no name twice in the list.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixed_draw_source.h"
#include "support/loaded_name_tables.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/readings/name_reading.h"
#include "runtime/text/text.h"
#include "support/gbk.h"
#include "support/name_lines.h"

namespace {

// The first position in table holding character.
int32_t PositionOf(ArrayValue table, const std::string& character)
{
    for (int32_t i = 1; i <= ArrayElementCount(table); ++i)
        if (character == ArrayElementAt<TextValue>(table, i)) return i;
    ADD_FAILURE() << Utf8(character) << " is not in the table";
    return 1;
}

const NameOptions withReading{true, false};
const NameOptions noRepeats{false, true};
const NameOptions both{true, true};

using NameOptionsTest = LoadedNameTables;

// One line for a typed surname and two chosen characters: the spelling rules, row by row.
TEST_F(NameOptionsTest, TheReadingFollowsTheSpellingRules)
{
    struct Case {
        const char8_t* surname;
        bool isMale;
        const char8_t* first;
        const char8_t* second;
        const char8_t* line;
    };
    static const Case cases[] = {
        {u8"张", true, u8"伟", u8"安", u8"张伟安\tzhāng wěi'ān"},         // apostrophe before a, o, e
        {u8"安", true, u8"安", u8"安", u8"安安安\tān ān'ān"},            // none at the start of a word
        {u8"欧阳", true, u8"伟", u8"强", u8"欧阳伟强\tōuyáng wěiqiáng"},  // a compound surname, one word
        {u8"年爱", true, u8"安", u8"伟", u8"年爱安伟\tnián'ài ānwěi"},     // an apostrophe inside a compound
        {u8"吕", true, u8"俊", u8"群", u8"吕俊群\tlǚ jùnqún"},           // ü after l, u after j and q
        {u8"女", true, u8"旭", u8"勇", u8"女旭勇\tnǚ xùyǒng"},           // ü after n, u after x and y
        {u8"万俟", true, u8"伟", u8"安", u8"万俟伟安\tmòqí wěi'ān"},      // polyphonic, read as surnames
        {u8"尉迟", false, u8"秀", u8"英", u8"尉迟秀英\tyùchí xiùyīng"},
        {u8"单", true, u8"伟", u8"强", u8"单伟强\tshàn wěiqiáng"},
        {u8"曾", false, u8"爱", u8"华", u8"曾爱华\tzēng àihuá"},          // given names: the common reading
        {u8"单于", true, u8"伟", u8"强", u8"单于伟强\tchányú wěiqiáng"},  // typed, known: as a surname
        {u8"区", false, u8"秀", u8"英", u8"区秀英\tōu xiùyīng"},
        {u8"张", true, u8"兴", u8"子", u8"张兴子\tzhāng xīngzǐ"},        // as given names are read
        {u8"单父", true, u8"伟", u8"强", u8"单父伟强\tshànfǔ wěiqiáng"},
        {u8"李安", true, u8"伟", u8"强", u8"李安伟强\tlǐ'ān wěiqiáng"},   // not known: by characters
        {u8"Smith", true, u8"伟", u8"强", u8"Smith伟强\tSmith wěiqiáng"},  // Latin letters as they are
        {u8"Ａ李", true, u8"伟", u8"强", u8"Ａ李伟强\tＡlǐ wěiqiáng"},     // so is a full-width letter
        {u8"兙", true, u8"伟", u8"强", u8"兙伟强\t? wěiqiáng"},           // a Hanzi without a reading
    };
    for (const Case& c : cases) {
        std::string surname = Gbk(c.surname);
        SCOPED_TRACE(Utf8(surname));
        ArrayValue table = c.isMale ? MaleGivenChars : FemaleGivenChars;
        int32_t n = ArrayElementCount(table);
        FixedDrawSource source({StartingValueFor(PositionOf(table, Gbk(c.first)), n),
                                StartingValueFor(PositionOf(table, Gbk(c.second)), n)});
        NameBatch batch = GenerateNames(1, {.isMale = c.isMale, .surname = surname, .options = withReading});
        EXPECT_EQ(batch.names.c_str(), Gbk(c.line) + "\r\n");
        EXPECT_EQ(source.reads(), 2);
    }
}

// Drawn surnames with readings: the names are those of the same draws without readings, and
// each reading is the surname's word and the given name's word.
TEST_F(NameOptionsTest, ReadingsLeaveTheNamesAndTheDrawsAsTheyAre)
{
    std::vector<uint32_t> sequence(3 * 2000);
    uint32_t x = 777;
    for (uint32_t& value : sequence) value = x = x * 1664525u + 1013904223u;
    for (bool isMale : {true, false}) {
        SCOPED_TRACE(isMale ? "male" : "female");
        std::vector<std::string> plain, read;
        {
            FixedDrawSource source(sequence);
            plain = BatchLines(GenerateNames(2000, {.isMale = isMale}).names.c_str());
        }
        FixedDrawSource source(sequence);
        read = BatchLines(GenerateNames(2000, {.isMale = isMale, .options = withReading}).names.c_str());
        EXPECT_EQ(source.reads(), 6000);
        ASSERT_EQ(read.size(), plain.size());
        for (size_t i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(Utf8(read[i]));
            ASSERT_EQ(NameOfLine(read[i]), plain[i]);
            std::string name = plain[i];
            std::string surname = name.substr(0, name.size() - 4);
            std::string given;
            AppendGivenNameReading(given, name.data() + surname.size(), 4);
            std::string expected =
                name + "\t" + SurnameWord(surname.data(), static_cast<uint32_t>(surname.size())) + " " + given;
            EXPECT_EQ(read[i], expected);
            EXPECT_LE(read[i].size() + 2, LongestNameLine({.isMale = isMale, .options = withReading}));
        }
    }
}

// The options off give the batch of today, whatever list is passed.
TEST_F(NameOptionsTest, WithBothOffTheListIsNotReadAndTheBatchIsUnchanged)
{
    std::vector<uint32_t> sequence(3 * 500);
    uint32_t x = 99;
    for (uint32_t& value : sequence) value = x = x * 1664525u + 1013904223u;
    std::string expected;
    {
        FixedDrawSource source(sequence);
        expected = GenerateNames(500).names.c_str();
    }
    FixedDrawSource source(sequence);
    NameBatch batch = GenerateNames(500, {}, expected.c_str());
    EXPECT_TRUE(batch.names.c_str() == expected);
    EXPECT_EQ(batch.afterNotice.get(), nullptr);
}

TEST_F(NameOptionsTest, TheLongestLineCountsTheLongestPartsAndTheLineBreak)
{
    EXPECT_EQ(LongestNameLine({}), 4u + 2 + 2 + 2);
    EXPECT_EQ(LongestNameLine({.isMale = false, .surname = Gbk(u8"李")}), 2u + 2 + 2 + 2);
    EXPECT_EQ(LongestNameLine({.surname = "Smith"}), 5u + 2 + 2 + 2);
    // 李 lǐ (3 bytes), a tab, a space, two syllables of up to 7 bytes and an apostrophe.
    EXPECT_EQ(LongestNameLine({.surname = Gbk(u8"李"), .options = withReading}), 8u + 1 + 3 + 1 + 2 * 7 + 1);
}

TEST(LongestNameLine, WithTheTablesEmptyCountsTheLineBreakAndAGivenSurname)
{
    CreateEmptyNameTables();
    EXPECT_EQ(LongestNameLine({}), 2u);
    EXPECT_EQ(LongestNameLine({.isMale = false, .surname = "Li"}), 4u);
    ReleaseNameTables();
}

// No name twice: within one press, across two presses, and against names typed into the list
// (with and without a reading, the last one without a line break).
TEST_F(NameOptionsTest, NoNameIsMadeThatTheListHolds)
{
    const std::vector<std::string> typed = {Gbk(u8"李伟强"), Gbk(u8"王安安"), Gbk(u8"张伟伟")};
    for (const NameOptions& options : {noRepeats, both}) {
        SCOPED_TRACE(options.withReading ? "with readings" : "names only");
        std::string list = Gbk(u8"姓名列表如下：\r\n") + typed[0] + "\r\n" + typed[1] + "\tsomething\r\n" + typed[2];
        NameBatch first = GenerateNames(5000, {.options = options}, list.c_str());
        list += "\r\n";
        list += first.names.c_str();
        NameBatch second = GenerateNames(5000, {.options = options}, list.c_str());
        EXPECT_EQ(first.afterNotice.get(), nullptr);
        EXPECT_EQ(second.afterNotice.get(), nullptr);
        std::set<std::string> seen(typed.begin(), typed.end());
        int lines = 0;
        for (const NameBatch* batch : {&first, &second}) {
            for (const std::string& line : BatchLines(batch->names.c_str())) {
                ++lines;
                EXPECT_TRUE(seen.insert(NameOfLine(line)).second) << Utf8(line);
            }
        }
        EXPECT_EQ(lines, 10000);
    }
}

// A typed surname leaves 151 x 151 male names: all are made once each, then the notice; then
// only the notice.
TEST_F(NameOptionsTest, ATypedSurnameRunsOutAfterEveryNameOnce)
{
    struct Case {
        bool isMale;
        size_t distinct;
    };
    for (const Case& c : {Case{true, 151}, Case{false, 149}}) {
        SCOPED_TRACE(c.isMale ? "male" : "female");
        size_t all = c.distinct * c.distinct;
        std::string list = Gbk(u8"姓名列表如下：\r\n");
        NameBatch batch = GenerateNames(30000, {.isMale = c.isMale, .surname = Gbk(u8"张"), .options = noRepeats}, list.c_str());
        std::vector<std::string> lines = BatchLines(batch.names.c_str());
        EXPECT_EQ(lines.size(), all);
        std::set<std::string> names(lines.begin(), lines.end());
        EXPECT_EQ(names.size(), all);
        for (const std::string& name : names) ASSERT_EQ(name.substr(0, 2), Gbk(u8"张"));
        ASSERT_NE(batch.afterNotice.get(), nullptr);
        EXPECT_EQ(batch.afterNotice.c_str(),
                  Gbk(u8"不重复的新姓名只剩 ") + std::to_string(all) + Gbk(u8" 个，已经全部生成啦。"));

        list += batch.names.c_str();
        NameBatch again = GenerateNames(1, {.isMale = c.isMale, .surname = Gbk(u8"张"), .options = noRepeats}, list.c_str());
        EXPECT_EQ(again.notice, nullptr);
        EXPECT_EQ(again.names.length(), 0);
        EXPECT_EQ(again.afterNotice.c_str(), Gbk(u8"不重复的姓名已经全在列表里啦，没有新的可以生成。"));
    }
}

TEST_F(NameOptionsTest, NamesTypedIntoTheListAreLeftOutUntilTheEnd)
{
    // Two of the 22,801, one with a reading after it; one of another surname, which does not count.
    std::string list = Gbk(u8"姓名列表如下：\r\n李伟强\r\n李伟安\tlǐ wěi'ān\r\n王伟强\r\n");
    NameBatch batch = GenerateNames(22801, {.surname = Gbk(u8"李"), .options = both}, list.c_str());
    std::vector<std::string> lines = BatchLines(batch.names.c_str());
    ASSERT_EQ(lines.size(), 22799u);
    std::set<std::string> names;
    for (const std::string& line : lines) names.insert(NameOfLine(line));
    EXPECT_EQ(names.size(), 22799u);
    EXPECT_FALSE(names.count(Gbk(u8"李伟强")));
    EXPECT_FALSE(names.count(Gbk(u8"李伟安")));
    EXPECT_EQ(batch.afterNotice.c_str(), Gbk(u8"不重复的新姓名只剩 22799 个，已经全部生成啦。"));
}

// A name is read as a person reads it: blanks before or after it (spaces, ideographic spaces)
// are not part of it; a typed surname of a blank keeps its blank.
TEST_F(NameOptionsTest, ATypedNameIsTheNameWithoutTheBlanksAroundIt)
{
    struct Case {
        const char* name;
        const char8_t* surname;
        const char8_t* line;
        const char8_t* taken;
    };
    static const Case cases[] = {
        {"a space before", u8"王", u8" 王伟勇", u8"王伟勇"},
        {"a space after", u8"王", u8"王伟毅 ", u8"王伟毅"},
        {"spaces on both sides, and a reading", u8"王", u8"  王伟杰  \twáng", u8"王伟杰"},
        {"ideographic spaces", u8"王", u8"\u3000王伟俊\u3000", u8"王伟俊"},
        {"a typed surname of a blank", u8" ", u8" 伟强", u8" 伟强"},
        {"a typed surname of a blank, with a blank after", u8" ", u8" 伟安 ", u8" 伟安"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string surname = Gbk(c.surname);
        const std::string list = Gbk(u8"姓名列表如下：\r\n") + Gbk(c.line) + "\r\n";
        NameBatch batch = GenerateNames(22801, {.surname = surname, .options = noRepeats}, list.c_str());
        const std::vector<std::string> lines = BatchLines(batch.names.c_str());
        EXPECT_EQ(lines.size(), 22800u);
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).count(Gbk(c.taken)), 0u);
    }
}

// A draw source stuck on one value makes the same name every time: the batch still ends, with
// every name new.
TEST_F(NameOptionsTest, AStuckDrawStillEndsWithNewNames)
{
    FixedDrawSource source(0x12345678);
    NameBatch batch = GenerateNames(300, {.isMale = false, .options = noRepeats}, nullptr);
    std::vector<std::string> lines = BatchLines(batch.names.c_str());
    ASSERT_EQ(lines.size(), 300u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 300u);
    EXPECT_EQ(batch.afterNotice.get(), nullptr);
}

// With few names left the order is still drawn: two presses over the same list differ.
TEST_F(NameOptionsTest, TheLastNamesComeInADrawnOrder)
{
    std::string list = Gbk(u8"姓名列表如下：\r\n");
    NameBatch first = GenerateNames(30000, {.surname = Gbk(u8"周"), .options = noRepeats}, list.c_str());
    NameBatch second = GenerateNames(30000, {.surname = Gbk(u8"周"), .options = noRepeats}, list.c_str());
    EXPECT_EQ(first.names.length(), second.names.length());
    EXPECT_NE(std::string(first.names.c_str()), std::string(second.names.c_str()));
}

}  // namespace
