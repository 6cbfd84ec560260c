// The namer's choices in batches from the common tables: the generation character at its place,
// one-character and mixed names, avoided characters, and no repeats under each of them.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixed_draw_source.h"
#include "support/loaded_name_tables.h"
#include "namegen/batch/name_batch.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/readings/name_reading.h"
#include "namegen/traditional/traditional_forms.h"
#include "support/gbk.h"
#include "support/name_lines.h"

namespace {

std::set<std::string> EntriesOf(ArrayValue table)
{
    std::set<std::string> entries;
    for (int32_t i = 1; i <= ArrayElementCount(table); ++i) entries.insert(ArrayElementAt<TextValue>(table, i));
    return entries;
}

ArrayValue GivenTable(bool isMale) { return isMale ? MaleGivenChars : FemaleGivenChars; }

// What follows the surname of a line's name: the surname typed, or the one of a drawn name
// (every built-in given-name character takes two bytes).
std::string GivenOf(const std::string& name, const std::string& surname, size_t givenCharacters)
{
    return surname.empty() ? name.substr(name.size() - 2 * givenCharacters) : name.substr(surname.size());
}

const std::string de = Gbk(u8"德");

using NameChoicesTest = LoadedNameTables;

// Every given name holds the generation character at its place and a character of the table at
// the other; with readings the line reads the two as one word.
TEST_F(NameChoicesTest, TheGenerationCharacterStandsAtItsPlace)
{
    struct Case {
        uint8_t place;
        bool isMale;
        const char8_t* surname;
        bool withReading;
    };
    static const Case cases[] = {
        {1, true, u8"", false}, {2, true, u8"", false},  {1, false, u8"李", true},
        {2, false, u8"", true}, {1, true, u8"欧阳", true}, {2, true, u8"张", false},
    };
    for (const Case& c : cases) {
        const std::string surname = Gbk(c.surname);
        SCOPED_TRACE(std::to_string(c.place) + (c.isMale ? " male " : " female ") + Utf8(surname));
        const NameRecipe recipe{.isMale = c.isMale,
                                .surname = surname,
                                .choices = {.generationChar = de, .generationPlace = c.place},
                                .options = {.withReading = c.withReading}};
        const std::set<std::string> table = EntriesOf(GivenTable(c.isMale));
        std::set<std::string> others;
        for (const std::string& line : BatchLines(GenerateNames(3000, recipe).names.c_str())) {
            const std::string name = NameOfLine(line);
            const std::string given = GivenOf(name, surname, 2);
            ASSERT_EQ(given.size(), 4u) << Utf8(line);
            const std::string other = c.place == 1 ? given.substr(2) : given.substr(0, 2);
            EXPECT_EQ(c.place == 1 ? given.substr(0, 2) : given.substr(2), de) << Utf8(line);
            EXPECT_TRUE(table.count(other)) << Utf8(line);
            others.insert(other);
            if (!c.withReading) {
                EXPECT_EQ(line, name);
                continue;
            }
            const std::string nameSurname = name.substr(0, name.size() - 4);
            std::string word;
            AppendGivenNameReading(word, given.data(), 4);
            EXPECT_EQ(line, name + "\t" + SurnameWord(nameSurname.data(), uint32_t(nameSurname.size())) + " " + word);
        }
        // 3000 draws over at most 151 characters leave none out but by a chance below 10^-7.
        EXPECT_EQ(others, table);
    }
}

// One character: one draw over the table for it, after the surname's.
TEST_F(NameChoicesTest, OneCharacterNamesTakeOneDrawEach)
{
    for (bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn surnames" : "typed surname");
        const std::string surname = drawn ? "" : Gbk(u8"王");
        const std::set<std::string> table = EntriesOf(FemaleGivenChars);
        std::vector<uint32_t> sequence(2000);
        uint32_t x = 5;
        for (uint32_t& value : sequence) value = x = x * 1664525u + 1013904223u;
        FixedDrawSource source(sequence);
        const NameRecipe recipe{.isMale = false, .surname = surname, .choices = {.length = GivenNameLength::One}};
        const std::vector<std::string> lines = BatchLines(GenerateNames(1000, recipe).names.c_str());
        EXPECT_EQ(source.reads(), drawn ? 2000 : 1000);
        ASSERT_EQ(lines.size(), 1000u);
        for (const std::string& line : lines) {
            EXPECT_TRUE(table.count(GivenOf(line, surname, 1))) << Utf8(line);
            if (!drawn) {
                EXPECT_EQ(line.size(), 4u) << Utf8(line);
            }
        }
    }
}

// Mixed lengths: each name one or two characters with even odds, independently of the name
// before it. Over 40,000 names (on the real counter) the one-character names number 20,000 with
// a standard deviation of 100, and a one-character name after another 10,000 with one of about
// 87: the bounds are six of them, missed by chance about once in 500 million runs.
TEST_F(NameChoicesTest, MixedLengthsComeInEqualShares)
{
    const NameRecipe recipe{.surname = Gbk(u8"李"), .choices = {.length = GivenNameLength::Mixed}};
    const std::set<std::string> table = EntriesOf(MaleGivenChars);
    const std::vector<std::string> lines = BatchLines(GenerateNames(40000, recipe).names.c_str());
    ASSERT_EQ(lines.size(), 40000u);
    int ones = 0, onesAfterOnes = 0;
    bool lastWasOne = false;
    for (const std::string& line : lines) {
        const std::string given = line.substr(2);
        ASSERT_TRUE(given.size() == 2 || given.size() == 4) << Utf8(line);
        EXPECT_TRUE(table.count(given.substr(0, 2)) && table.count(given.substr(given.size() - 2))) << Utf8(line);
        const bool one = given.size() == 2;
        ones += one;
        onesAfterOnes += one && lastWasOne;
        lastWasOne = one;
    }
    EXPECT_LE(std::abs(ones - 20000), 600);
    EXPECT_LE(std::abs(onesAfterOnes - 10000), 520);
}

// Avoided characters never stand in a given name, whatever the length and the generation
// character; the surname is kept as it is, typed or drawn.
TEST_F(NameChoicesTest, AvoidedCharactersNeverAppearInAGivenName)
{
    const std::string avoided = Gbk(u8"伟强明俊王");
    const std::vector<std::string> avoidedList = GbkCharacters(avoided);
    const std::set<std::string> avoidedChars(avoidedList.begin(), avoidedList.end());
    struct Case {
        GivenNameLength length;
        const char8_t* generation;
        const char8_t* surname;
    };
    static const Case cases[] = {
        {GivenNameLength::Two, u8"", u8"强"},   {GivenNameLength::One, u8"", u8"强"},
        {GivenNameLength::Mixed, u8"", u8""},   {GivenNameLength::Two, u8"德", u8""},
        {GivenNameLength::Mixed, u8"德", u8"强"}, {GivenNameLength::Two, u8"", u8""},
    };
    for (const Case& c : cases) {
        const std::string surname = Gbk(c.surname);
        SCOPED_TRACE(Utf8(Gbk(c.generation)) + " " + Utf8(surname) + " " + std::to_string(int(c.length)));
        const NameRecipe recipe{.surname = surname,
                                .choices = {.generationChar = Gbk(c.generation), .length = c.length, .avoidChars = avoided}};
        bool drawnWang = false;
        for (const std::string& line : BatchLines(GenerateNames(20000, recipe).names.c_str())) {
            // A drawn surname's first character may be avoided; no compound surname's second is.
            const std::string given = line.substr(surname.empty() ? 2 : surname.size());
            for (const std::string& character : GbkCharacters(given)) {
                ASSERT_FALSE(avoidedChars.count(character)) << Utf8(line);
            }
            if (!surname.empty()) {
                ASSERT_EQ(line.substr(0, surname.size()), surname);
            }
            drawnWang = drawnWang || line.substr(0, 2) == Gbk(u8"王");
        }
        // 王 is one of 486 drawn surnames: 20,000 names hold it about 41 times.
        if (surname.empty()) {
            EXPECT_TRUE(drawnWang);
        }
    }
}

// When the avoided characters leave a place without a character, the batch is refused with a
// notice and nothing is made.
TEST_F(NameChoicesTest, AvoidingEveryCharacterOfAPlaceMakesNothing)
{
    std::string everyMaleChar;
    for (const std::string& character : EntriesOf(MaleGivenChars)) everyMaleChar += character;
    struct Case {
        const char* name;
        NameChoices choices;
        bool isMale;
    };
    const Case cases[] = {
        {"two characters", {.avoidChars = everyMaleChar}, true},
        {"one character", {.length = GivenNameLength::One, .avoidChars = everyMaleChar}, true},
        {"mixed", {.length = GivenNameLength::Mixed, .avoidChars = everyMaleChar}, true},
        {"beside the generation character", {.generationChar = de, .avoidChars = everyMaleChar}, true},
        {"the generation character avoided", {.generationChar = de, .avoidChars = de}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool noRepeats : {false, true}) {
            const NameRecipe recipe{.isMale = c.isMale, .choices = c.choices, .options = {.noRepeats = noRepeats}};
            NameBatch batch = GenerateNames(20, recipe, ListHeader().c_str());
            ASSERT_NE(batch.notice, nullptr);
            EXPECT_EQ(std::string(batch.notice), Gbk(u8"避讳的字太多啦，名字里有一个字已经没有字可选，这次没有生成姓名。"));
            EXPECT_EQ(batch.names.length(), 0);
        }
    }
    // The female table holds characters the male one does not.
    const NameRecipe female{.isMale = false, .choices = {.avoidChars = everyMaleChar}};
    EXPECT_EQ(GenerateNames(20, female).notice, nullptr);
}

// With no repeats every choice makes each of its names once, says how many, and then none.
TEST_F(NameChoicesTest, EveryChoiceRunsOutAfterEachOfItsNamesOnce)
{
    const std::string surname = Gbk(u8"李");
    const std::string three = Gbk(u8"伟强明");  // three of the 151 distinct male characters
    struct Case {
        const char* name;
        NameChoices choices;
        size_t names;
    };
    const Case cases[] = {
        {"generation character first", {.generationChar = de, .generationPlace = 1}, 151},
        {"generation character second", {.generationChar = de, .generationPlace = 2}, 151},
        {"one character", {.length = GivenNameLength::One}, 151},
        {"mixed", {.length = GivenNameLength::Mixed}, 151 * 151 + 151},
        {"mixed beside a generation character", {.generationChar = de, .length = GivenNameLength::Mixed}, 151 + 151},
        {"three avoided", {.avoidChars = three}, 148 * 148},
        {"one character, three avoided", {.length = GivenNameLength::One, .avoidChars = three}, 148},
    };
    for (const Case& c : cases) {
        for (bool withReading : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withReading ? ", with readings" : ""));
            const NameRecipe recipe{
                .surname = surname, .choices = c.choices, .options = {.withReading = withReading, .noRepeats = true}};
            std::string list = ListHeader();
            NameBatch batch = GenerateNames(30000, recipe, list.c_str());
            const std::vector<std::string> lines = BatchLines(batch.names.c_str());
            std::set<std::string> names;
            for (const std::string& line : lines) names.insert(NameOfLine(line));
            EXPECT_EQ(lines.size(), c.names);
            EXPECT_EQ(names.size(), c.names);
            ASSERT_NE(batch.afterNotice.get(), nullptr);
            EXPECT_EQ(batch.afterNotice.c_str(),
                      Gbk(u8"不重复的新姓名只剩 ") + std::to_string(c.names) + Gbk(u8" 个，已经全部生成啦。"));
            list += batch.names.c_str();
            NameBatch again = GenerateNames(1, recipe, list.c_str());
            EXPECT_EQ(again.names.length(), 0);
            EXPECT_EQ(again.afterNotice.c_str(), Gbk(u8"不重复的姓名已经全在列表里啦，没有新的可以生成。"));
        }
    }
}

// A count above the names left is cut to them before the list's room is counted: asking for
// the largest count of a typed surname's 151 names makes the 151.
TEST_F(NameChoicesTest, ACountAboveTheNamesLeftIsCutBeforeTheRoomCheck)
{
    const NameRecipe unique{.surname = Gbk(u8"李"), .choices = {.generationChar = de}, .options = {.noRepeats = true}};
    const NameRecipe repeating{.surname = Gbk(u8"李"), .choices = {.generationChar = de}};
    const std::string list = ListHeader() + Gbk(u8"李德伟\r\n");
    EXPECT_EQ(BatchRoomNotice(2147483647, unique, list.size(), list.c_str()).get(), nullptr);
    EXPECT_NE(BatchRoomNotice(2147483647, repeating, list.size(), list.c_str()).get(), nullptr);
    PreparedBatch prepared(2147483647, unique, list.c_str());
    EXPECT_EQ(prepared.count(), 150);
    NameBatch batch = prepared.Make();
    EXPECT_EQ(BatchLines(batch.names.c_str()).size(), 150u);
    EXPECT_EQ(batch.afterNotice.c_str(), Gbk(u8"不重复的新姓名只剩 150 个，已经全部生成啦。"));
}

// With mixed lengths and drawn surnames, a compound surname that opens with another surname
// spells some names twice (宗 + 政伟 and 宗政 + 伟): each such name counts once, and a list that
// holds it takes one name, not two.
TEST_F(NameChoicesTest, NamesThatTwoSurnamesSpellAlikeCountOnce)
{
    const std::set<std::string> surnames = EntriesOf(Surnames);
    const std::set<std::string> given = EntriesOf(MaleGivenChars);
    uint64_t alike = 0;
    std::string sample;
    for (const std::string& surname : surnames) {
        const std::vector<std::string> characters = GbkCharacters(surname);
        if (characters.size() == 2 && surnames.count(characters[0]) && given.count(characters[1])) {
            alike += given.size();
            if (sample.empty()) sample = surname + *given.begin();
        }
    }
    ASSERT_GT(alike, 0u) << "no compound surname opens with a surname and ends with a male character";
    const uint64_t all = surnames.size() * (given.size() * given.size() + given.size());
    const NameRecipe recipe{.choices = {.length = GivenNameLength::Mixed}, .options = {.noRepeats = true}};
    EXPECT_EQ(NameBatchMaker(recipe, ListHeader().c_str()).namesLeft(), all - alike);
    const std::string list = ListHeader() + sample + "\r\n";
    EXPECT_EQ(NameBatchMaker(recipe, list.c_str()).namesLeft(), all - alike - 1) << Utf8(sample);
}

// The first position in table holding character.
int32_t PositionOf(ArrayValue table, const std::string& character)
{
    for (int32_t i = 1; i <= ArrayElementCount(table); ++i)
        if (character == ArrayElementAt<TextValue>(table, i)) return i;
    ADD_FAILURE() << Utf8(character) << " is not in the table";
    return 1;
}

// Traditional forms, name by name: a surname, drawn or typed, in its surname form (叶 葉, but 范
// 于 余 后 万俟 stay), the given name character by character in its name form (发 發, not 髮); the
// reading is that of the simplified name.
TEST_F(NameChoicesTest, TraditionalFormsAreTheNamesOwn)
{
    struct Case {
        const char8_t* drawn;  // the surname drawn, or empty
        const char8_t* typed;  // the surname typed, or empty
        bool isMale;
        const char8_t* first;
        const char8_t* second;
        bool withReading;
        const char8_t* line;
    };
    static const Case cases[] = {
        {u8"叶", u8"", true, u8"发", u8"杰", true, u8"葉發傑\tyè fājié"},
        {u8"钟", u8"", false, u8"丽", u8"凤", false, u8"鍾麗鳳"},
        {u8"萧", u8"", true, u8"国", u8"兴", true, u8"蕭國興\txiāo guóxīng"},
        {u8"张", u8"", false, u8"云", u8"丽", false, u8"張雲麗"},
        {u8"陈", u8"", true, u8"伟", u8"强", false, u8"陳偉強"},
        {u8"范", u8"", false, u8"云", u8"凤", false, u8"范雲鳳"},
        {u8"于", u8"", true, u8"伟", u8"发", false, u8"于偉發"},
        {u8"余", u8"", true, u8"杰", u8"伟", false, u8"余傑偉"},
        {u8"后", u8"", false, u8"丽", u8"云", false, u8"后麗雲"},
        {u8"", u8"张", false, u8"丽", u8"凤", true, u8"張麗鳳\tzhāng lìfèng"},
        {u8"", u8"叶", true, u8"宏", u8"建", true, u8"葉宏建\tyè hóngjiàn"},
        {u8"", u8"钟", true, u8"致", u8"松", false, u8"鍾致松"},
        {u8"", u8"欧阳", false, u8"丽", u8"凤", true, u8"歐陽麗鳳\tōuyáng lìfèng"},
        {u8"", u8"萧", true, u8"国", u8"兴", false, u8"蕭國興"},
        {u8"", u8"范", false, u8"丽", u8"云", false, u8"范麗雲"},
        {u8"", u8"于", true, u8"伟", u8"发", false, u8"于偉發"},
        {u8"", u8"余", true, u8"杰", u8"伟", false, u8"余傑偉"},
        {u8"", u8"后", false, u8"丽", u8"云", false, u8"后麗雲"},
        {u8"", u8"万俟", true, u8"伟", u8"强", true, u8"万俟偉強\tmòqí wěiqiáng"},
        {u8"", u8"葉", true, u8"发", u8"伟", false, u8"葉發偉"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.line)));
        ArrayValue table = GivenTable(c.isMale);
        const int32_t n = ArrayElementCount(table);
        std::vector<uint32_t> sequence;
        if (*c.drawn)
            sequence.push_back(StartingValueFor(PositionOf(Surnames, Gbk(c.drawn)), ArrayElementCount(Surnames)));
        sequence.push_back(StartingValueFor(PositionOf(table, Gbk(c.first)), n));
        sequence.push_back(StartingValueFor(PositionOf(table, Gbk(c.second)), n));
        FixedDrawSource source(sequence);
        const NameRecipe recipe{.isMale = c.isMale,
                                .surname = Gbk(c.typed),
                                .choices = {.traditional = true},
                                .options = {.withReading = c.withReading}};
        EXPECT_EQ(GenerateNames(1, recipe).names.c_str(), Gbk(c.line) + "\r\n");
    }
}

// The same draws with and without traditional forms: each traditional line is its simplified
// line converted, the reading kept, under every choice.
TEST_F(NameChoicesTest, TraditionalLinesAreTheSameDrawsConverted)
{
    std::vector<uint32_t> sequence(3 * 2000);
    uint32_t x = 31;
    for (uint32_t& value : sequence) value = x = x * 1664525u + 1013904223u;
    const NameChoices choices[] = {{}, {.generationChar = de, .generationPlace = 2}, {.length = GivenNameLength::Mixed},
                                   {.avoidChars = Gbk(u8"伟丽")}};
    for (bool isMale : {true, false}) {
        for (const NameChoices& base : choices) {
            SCOPED_TRACE(std::string(isMale ? "male " : "female ") + std::to_string(int(base.length)));
            NameChoices traditional = base;
            traditional.traditional = true;
            std::vector<std::string> simplified, converted;
            {
                FixedDrawSource source(sequence);
                simplified = BatchLines(GenerateNames(2000, {.isMale = isMale, .choices = base,
                                                             .options = {.withReading = true}}).names.c_str());
            }
            FixedDrawSource source(sequence);
            converted = BatchLines(GenerateNames(2000, {.isMale = isMale, .choices = traditional,
                                                        .options = {.withReading = true}}).names.c_str());
            ASSERT_EQ(converted.size(), simplified.size());
            const std::set<std::string> surnames = EntriesOf(Surnames);
            for (size_t i = 0; i < converted.size(); ++i) {
                const std::string name = NameOfLine(simplified[i]);
                const std::string reading = simplified[i].substr(name.size());
                // Two given characters, or with mixed lengths the longest built-in surname the
                // name opens with.
                std::string surname = name.substr(0, name.size() - 4);
                if (base.length == GivenNameLength::Mixed) {
                    surname.clear();
                    for (const std::string& candidate : surnames)
                        if (candidate.size() > surname.size() && candidate.size() < name.size() &&
                            name.starts_with(candidate))
                            surname = candidate;
                    if (name.size() - surname.size() == 2 && surname.size() == 4)
                        continue;  // 宗政 + 伟 or 宗 + 政伟: the text does not say which
                }
                const std::string given = name.substr(surname.size());
                ASSERT_EQ(converted[i], TraditionalSurname(surname) + TraditionalGivenName(given) + reading)
                    << Utf8(simplified[i]);
            }
        }
    }
}

// No repeats with traditional forms: a name is its text as shown, so two simplified names of one
// traditional text count once; the list's traditional names are left out.
TEST_F(NameChoicesTest, NoRepeatsCountTraditionalNamesAsShown)
{
    std::set<std::string> ones, twos;
    for (const std::string& a : EntriesOf(FemaleGivenChars)) {
        ones.insert(TraditionalGivenName(a));
        for (const std::string& b : EntriesOf(FemaleGivenChars)) twos.insert(TraditionalGivenName(a + b));
    }
    const size_t all = ones.size() + twos.size();
    const NameRecipe recipe{.isMale = false,
                            .surname = Gbk(u8"王"),
                            .choices = {.length = GivenNameLength::Mixed, .traditional = true},
                            .options = {.noRepeats = true}};
    const std::string list = ListHeader() + Gbk(u8"王麗\r\n王麗鳳\r\n王丽凤\r\n");
    NameBatch batch = GenerateNames(100000, recipe, list.c_str());
    const std::vector<std::string> lines = BatchLines(batch.names.c_str());
    const std::set<std::string> names(lines.begin(), lines.end());
    EXPECT_EQ(lines.size(), all - 2);
    EXPECT_EQ(names.size(), all - 2);
    EXPECT_FALSE(names.count(Gbk(u8"王麗")));
    EXPECT_FALSE(names.count(Gbk(u8"王麗鳳")));
    EXPECT_EQ(batch.afterNotice.c_str(),
              Gbk(u8"不重复的新姓名只剩 ") + std::to_string(all - 2) + Gbk(u8" 个，已经全部生成啦。"));
}

// No repeats with a typed surname in traditional forms: every name shows the surname's form and
// reads as typed, the list's names in that form are left out (not the simplified ones), and the
// notice counts what is left.
TEST_F(NameChoicesTest, NoRepeatsCountATypedSurnameInItsTraditionalForm)
{
    std::set<std::string> given;
    for (const std::string& a : EntriesOf(FemaleGivenChars)) given.insert(TraditionalGivenName(a));
    struct Case {
        const char8_t* typed;
        const char8_t* shown;
        const char8_t* reading;
    };
    static const Case cases[] = {
        {u8"欧阳", u8"歐陽", u8"ōuyáng"},
        {u8"叶", u8"葉", u8"yè"},
        {u8"范", u8"范", u8"fàn"},
        {u8"万俟", u8"万俟", u8"mòqí"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.typed)));
        const std::string shown = Gbk(c.shown);
        const NameRecipe recipe{.isMale = false,
                                .surname = Gbk(c.typed),
                                .choices = {.length = GivenNameLength::One, .traditional = true},
                                .options = {.withReading = true, .noRepeats = true}};
        std::string list = ListHeader() + shown + Gbk(u8"麗\r\n") + Gbk(c.typed) + Gbk(u8"丽\r\n");
        // The name in simplified forms is not one the batch makes: 丽 is shown 麗.
        const size_t left = given.size() - 1;
        EXPECT_EQ(NameBatchMaker(recipe, list.c_str()).namesLeft(), left);
        NameBatch batch = GenerateNames(100000, recipe, list.c_str());
        const std::vector<std::string> lines = BatchLines(batch.names.c_str());
        ASSERT_EQ(lines.size(), left);
        std::string readingOpens(1, '\t');
        readingOpens += Gbk(c.reading) + ' ';
        std::set<std::string> names;
        for (const std::string& line : lines) {
            const std::string name = NameOfLine(line);
            ASSERT_TRUE(name.starts_with(shown)) << Utf8(line);
            ASSERT_TRUE(given.count(name.substr(shown.size()))) << Utf8(line);
            ASSERT_TRUE(line.substr(name.size()).starts_with(readingOpens)) << Utf8(line);
            names.insert(name);
        }
        EXPECT_EQ(names.size(), left);
        EXPECT_FALSE(names.count(shown + Gbk(u8"麗")));
        EXPECT_EQ(batch.afterNotice.c_str(),
                  Gbk(u8"不重复的新姓名只剩 ") + std::to_string(left) + Gbk(u8" 个，已经全部生成啦。"));
        list += batch.names.c_str();
        EXPECT_EQ(NameBatchMaker(recipe, list.c_str()).namesLeft(), 0u);
        EXPECT_EQ(GenerateNames(1, recipe, list.c_str()).names.length(), 0);
    }
}

}  // namespace
