// The filters of 起名设置 in every batch: no unfortunate word sounds in a name, no name of three
// or more syllables on one tone, no given-name character outside the chosen levels; for the
// common tables and each book, each length, with and without repeats, and exact exhaustion.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "namegen/batch/name_batch.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/facts/hanzi_facts.h"
#include "support/book_cases.h"
#include "support/gbk.h"
#include "support/loaded_name_tables.h"
#include "support/name_lines.h"
#include "support/name_sounds.h"

namespace {

bool Common(const std::string& given, uint8_t levels)
{
    for (const std::string& character : GbkCharacters(given)) {
        const StandardLevel level = StandardLevelOf(character.c_str());
        if (level == StandardLevel::Outside || static_cast<uint8_t>(level) > levels) return false;
    }
    return true;
}

// What the filters of choices let through, judged by the report's own functions.
bool Passes(const NameChoices& choices, const std::string& surname, const std::string& given)
{
    if (choices.avoidHomophones && SoundsUnfortunate(surname, given)) return false;
    if (choices.avoidSameTones && OneTone(surname, given)) return false;
    return choices.commonCharsOnly == 0 || Common(given, choices.commonCharsOnly);
}

std::vector<std::string> NamesOf(const NameRecipe& recipe, int32_t count, std::string* notice = nullptr)
{
    NameBatch batch = GenerateNames(count, recipe, ListHeader().c_str());
    if (notice && batch.afterNotice.get()) *notice = batch.afterNotice.get();
    std::vector<std::string> names;
    for (const std::string& line : BatchLines(batch.names.get() ? batch.names.get() : "")) names.push_back(NameOfLine(line));
    return names;
}

const NameChoices allFilters{.avoidHomophones = true, .avoidSameTones = true, .commonCharsOnly = 1};

struct SourceCase {
    NameSource source;
    GivenNameLength length;
    const char8_t* surname;
    NameChoices choices;
};

std::vector<SourceCase> SourceCases()
{
    std::vector<SourceCase> cases;
    const NameSource sources[] = {NameSource::CommonChars, NameSource::Shijing, NameSource::Chuci,
                                  NameSource::Tangshi, NameSource::Songci};
    const NameChoices each[] = {{.avoidHomophones = true}, {.avoidSameTones = true}, {.commonCharsOnly = 1},
                                {.commonCharsOnly = 2}, allFilters};
    for (NameSource source : sources)
        for (GivenNameLength length : {GivenNameLength::Two, GivenNameLength::One, GivenNameLength::Mixed})
            for (const NameChoices& choices : each) {
                NameChoices withLength = choices;
                withLength.length = length;
                cases.push_back({source, length, u8"胡", withLength});
            }
    // A compound surname, and the generation character at each place.
    cases.push_back({NameSource::CommonChars, GivenNameLength::Two, u8"司马", allFilters});
    NameChoices generation = allFilters;
    generation.generationChar = Gbk(u8"子");
    cases.push_back({NameSource::CommonChars, GivenNameLength::Two, u8"杜", generation});
    generation.generationPlace = 2;
    cases.push_back({NameSource::Tangshi, GivenNameLength::Two, u8"杜", generation});
    return cases;
}

class FiltersHold : public LoadedNameTables, public testing::WithParamInterface<SourceCase> {};

TEST_P(FiltersHold, EveryNameOfTheBatchPasses)
{
    const SourceCase& c = GetParam();
    const std::string surname = Gbk(c.surname);
    for (bool withReading : {false, true}) {
        const NameRecipe recipe{.source = c.source, .surname = surname, .choices = c.choices,
                                .options = {.withReading = withReading}};
        const std::vector<std::string> names = NamesOf(recipe, 3000);
        ASSERT_EQ(names.size(), 3000u);
        for (const std::string& name : names) {
            SCOPED_TRACE(Utf8(name));
            ASSERT_TRUE(Passes(c.choices, surname, name.substr(surname.size())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, FiltersHold, testing::ValuesIn(SourceCases()));

using Filters = LoadedNameTables;

// Drawn surnames: the filters hold for every surname (two-character given names split off the end).
TEST_F(Filters, HoldWithDrawnSurnames)
{
    for (NameSource source : {NameSource::CommonChars, NameSource::Songci}) {
        const NameRecipe recipe{.source = source, .choices = allFilters};
        for (const std::string& name : NamesOf(recipe, 20000)) {
            SCOPED_TRACE(Utf8(name));
            ASSERT_TRUE(Passes(allFilters, name.substr(0, name.size() - 4), name.substr(name.size() - 4)));
        }
    }
}

// With no repeats the names left are exactly the names the filters let through: every one of
// them is made, none twice, and the notice counts them.
TEST_F(Filters, ExhaustionIsExact)
{
    const struct {
        NameSource source;
        const char8_t* surname;
        NameChoices choices;
    } cases[] = {
        {NameSource::CommonChars, u8"胡", {.avoidHomophones = true}},
        {NameSource::CommonChars, u8"李", {.avoidSameTones = true}},
        {NameSource::CommonChars, u8"杜", allFilters},
        {NameSource::CommonChars, u8"欧阳", {.length = GivenNameLength::Mixed, .avoidHomophones = true, .avoidSameTones = true}},
        {NameSource::Shijing, u8"胡", allFilters},
        {NameSource::Chuci, u8"王", {.length = GivenNameLength::Mixed, .avoidSameTones = true, .commonCharsOnly = 2}},
        // A typed surname longer than any word, whose last syllables open words (马桶, 马屁).
        {NameSource::CommonChars, u8"张三李四马", {.length = GivenNameLength::Mixed, .avoidHomophones = true, .avoidSameTones = true}},
    };
    for (const auto& c : cases) {
        const std::string surname = Gbk(c.surname);
        SCOPED_TRACE(Utf8(surname));
        NameChoices unfiltered = c.choices;
        unfiltered.avoidHomophones = unfiltered.avoidSameTones = false;
        unfiltered.commonCharsOnly = 0;
        const NameRecipe all{.source = c.source, .surname = surname, .choices = unfiltered, .options = {.noRepeats = true}};
        std::set<std::string> expected;
        for (const std::string& name : NamesOf(all, 10000000))
            if (Passes(c.choices, surname, name.substr(surname.size()))) expected.insert(name);
        ASSERT_FALSE(expected.empty());

        const NameRecipe filtered{.source = c.source, .surname = surname, .choices = c.choices, .options = {.noRepeats = true}};
        EXPECT_EQ(NameBatchMaker(filtered, nullptr).namesLeft(), expected.size());
        std::string notice;
        const std::vector<std::string> made = NamesOf(filtered, 10000000, &notice);
        EXPECT_EQ(std::set<std::string>(made.begin(), made.end()), expected);
        EXPECT_EQ(made.size(), expected.size());
        EXPECT_NE(notice.find(" " + std::to_string(expected.size()) + " "), std::string::npos) << Utf8(notice);
    }
}

// Drawn surnames with no repeats: the pool leaves out, for each surname, what the filters turn away.
TEST_F(Filters, DrawnSurnamesLeaveOutWhatTheFiltersTurnAway)
{
    const NameRecipe recipe{.choices = allFilters, .options = {.noRepeats = true}};
    for (const std::string& name : NamesOf(recipe, 30000)) {
        SCOPED_TRACE(Utf8(name));
        ASSERT_TRUE(Passes(allFilters, name.substr(0, name.size() - 4), name.substr(name.size() - 4)));
    }
}

// The teases of a surname heard as a word (贾仁 假人, 甄建 真贱): every name the tables make
// holds them without the filter, and with 避开谐音 none is made, of either length.
TEST_F(Filters, NoNameOfASurnameTeaseIsMade)
{
    const struct {
        const char8_t* surname;
        const char8_t* opening;  // the given names that make the tease start so
        size_t unfiltered;       // how many of the surname's names start so, of both lengths
    } cases[] = {
        {u8"贾", u8"仁", 1 + 151},
        {u8"甄", u8"健", 1 + 151},
        {u8"郝", u8"建", 1 + 151},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.surname)));
        const std::string surname = Gbk(c.surname);
        const std::string opening = Gbk(c.opening);
        auto startingSo = [&](const NameChoices& choices) {
            const NameRecipe recipe{.surname = surname, .choices = choices, .options = {.noRepeats = true}};
            size_t count = 0;
            for (const std::string& name : NamesOf(recipe, 10000000))
                count += name.compare(surname.size(), opening.size(), opening) == 0;
            return count;
        };
        EXPECT_EQ(startingSo({.length = GivenNameLength::Mixed}), c.unfiltered);
        EXPECT_EQ(startingSo({.length = GivenNameLength::Mixed, .avoidHomophones = true}), 0u);
    }
}

// A typed surname of five or more characters hides no word from the filter: one in its first
// characters leaves no name, as one in its last characters does.
TEST_F(Filters, ALongTypedSurnameHidesNoWordInIt)
{
    for (const char8_t* surname : {u8"王八张三李", u8"王八张三李四", u8"张三李四王八", u8"狗屎张三李四周"}) {
        SCOPED_TRACE(Utf8(Gbk(surname)));
        const NameRecipe recipe{.surname = Gbk(surname), .choices = {.avoidHomophones = true}};
        EXPECT_TRUE(NameBatchMaker(recipe, nullptr).noNameLeft());
        EXPECT_TRUE(NamesOf(recipe, 20).empty());
        NameRecipe unique = recipe;
        unique.options.noRepeats = true;
        EXPECT_EQ(NameBatchMaker(unique, nullptr).namesLeft(), 0u);
    }
    const NameRecipe plain{.surname = Gbk(u8"张三李四周"), .choices = {.avoidHomophones = true}};
    EXPECT_EQ(NamesOf(plain, 20).size(), 20u);
}

// Each notice names the choice that leaves nothing: the filters, with or without no repeats and
// whatever the list holds, or the level a stored generation character lies outside.
TEST_F(Filters, TheNoticeNamesWhatLeavesNothing)
{
    const std::string filtersLeaveNone = Gbk(u8"起名设置里的筛选把这个姓氏的姓名全排除啦，这次没有生成姓名。");
    const std::string header = ListHeader();
    const std::string list = header + Gbk(u8"王八明\r\n");
    for (bool noRepeats : {false, true})
        for (const char* listText : {static_cast<const char*>(nullptr), header.c_str(), list.c_str()}) {
            SCOPED_TRACE(testing::Message() << "no repeats " << noRepeats << ", list " << (listText ? listText : "none"));
            const NameRecipe wangBa{.surname = Gbk(u8"王八"), .choices = {.avoidHomophones = true},
                                    .options = {.noRepeats = noRepeats}};
            NameBatch batch = GenerateNames(20, wangBa, listText);
            ASSERT_NE(batch.notice, nullptr);
            EXPECT_EQ(Utf8(batch.notice), Utf8(filtersLeaveNone));
            EXPECT_EQ(batch.names.get(), nullptr);
        }
    const struct {
        uint8_t levels;
        GivenNameLength length;
        const char8_t* notice;  // null: names are made
    } generationCases[] = {
        {1, GivenNameLength::Two, u8"字辈不在所选的常用字（一级字）之内，这次没有生成姓名。"},
        {2, GivenNameLength::Mixed, u8"字辈不在所选的常用字（一、二级字）之内，这次没有生成姓名。"},
        {1, GivenNameLength::One, nullptr},  // a one-character given name has no generation character
        {0, GivenNameLength::Two, nullptr},
    };
    for (const auto& c : generationCases) {
        SCOPED_TRACE(testing::Message() << "levels " << int(c.levels) << ", length " << int(c.length));
        const NameRecipe recipe{.choices = {.generationChar = Gbk(u8"犇"), .length = c.length, .commonCharsOnly = c.levels}};
        NameBatch batch = GenerateNames(20, recipe);
        if (!c.notice) {
            EXPECT_EQ(batch.notice, nullptr);
            EXPECT_EQ(BatchLines(batch.names.get() ? batch.names.get() : "").size(), 20u);
            continue;
        }
        ASSERT_NE(batch.notice, nullptr);
        EXPECT_EQ(Utf8(batch.notice), Utf8(Gbk(c.notice)));
    }
}

TEST_F(Filters, NothingLeft)
{
    // A typed surname in which a word sounds by itself leaves no name.
    const NameRecipe wangBa{.surname = Gbk(u8"王八"), .choices = {.avoidHomophones = true}};
    EXPECT_TRUE(NameBatchMaker(wangBa, nullptr).noNameLeft());
    EXPECT_EQ(NameBatchMaker(wangBa, nullptr).namesLeft(), 0u);
    EXPECT_TRUE(NamesOf(wangBa, 20).empty());
    NameRecipe unique = wangBa;
    unique.options.noRepeats = true;
    EXPECT_EQ(NameBatchMaker(unique, nullptr).namesLeft(), 0u);
    // The surname is never filtered by level; a generation character is a given-name character.
    const NameRecipe rareSurname{.surname = Gbk(u8"亓"), .choices = {.commonCharsOnly = 1}};
    EXPECT_FALSE(NameBatchMaker(rareSurname, nullptr).nothingForAPlace());
    EXPECT_EQ(NamesOf(rareSurname, 20).size(), 20u);
    const NameRecipe rareGeneration{.choices = {.generationChar = Gbk(u8"犇"), .commonCharsOnly = 2}};
    EXPECT_TRUE(NameBatchMaker(rareGeneration, nullptr).nothingForAPlace());
    // Ordinary choices leave names.
    EXPECT_FALSE(NameBatchMaker({.choices = allFilters}, nullptr).noNameLeft());
}

}  // namespace
