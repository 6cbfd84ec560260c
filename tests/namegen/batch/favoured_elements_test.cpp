// The favoured elements in every batch: each name brings one of them by a given-name character
// (the generation character too), for the common tables and each book, each length, with the
// sound filters and the levels; exact exhaustion with no repeats; the draw of two characters
// among the pairs kept; and choices that leave no name or no character for a place.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "namegen/batch/name_batch.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/elements/character_element.h"
#include "support/gbk.h"
#include "support/loaded_name_tables.h"
#include "support/name_lines.h"
#include "support/name_sounds.h"

namespace {

// Judged by the report's own function, one character at a time.
bool Brings(const std::string& given, uint8_t favoured)
{
    for (const std::string& character : GbkCharacters(given)) {
        const CharacterElement element = ElementOfCharacter(character);
        if (element.has && (ElementBit(element.element) & favoured)) return true;
    }
    return false;
}

std::vector<std::string> NamesOf(const NameRecipe& recipe, int32_t count, std::string* notice = nullptr)
{
    NameBatch batch = GenerateNames(count, recipe, ListHeader().c_str());
    // The notice before a batch that cannot be made, or the one after a batch that ran out.
    if (notice) *notice = batch.notice ? batch.notice : batch.afterNotice.get() ? batch.afterNotice.get() : "";
    std::vector<std::string> names;
    for (const std::string& line : BatchLines(batch.names.get() ? batch.names.get() : "")) names.push_back(NameOfLine(line));
    return names;
}

const uint8_t WaterOnly = ElementBit(Water);
const uint8_t MetalOrEarth = ElementBit(Metal) | ElementBit(Earth);

struct FavouredCase {
    NameSource source;
    NameChoices choices;
};

std::vector<FavouredCase> FavouredCases()
{
    std::vector<FavouredCase> cases;
    const NameSource sources[] = {NameSource::CommonChars, NameSource::Shijing, NameSource::Chuci,
                                  NameSource::Tangshi, NameSource::Songci};
    for (NameSource source : sources)
        for (GivenNameLength length : {GivenNameLength::Two, GivenNameLength::One, GivenNameLength::Mixed}) {
            cases.push_back({source, {.length = length, .favouredElements = WaterOnly}});
            cases.push_back({source, {.length = length, .avoidHomophones = true, .avoidSameTones = true,
                                      .commonCharsOnly = 1, .favouredElements = MetalOrEarth}});
        }
    // A generation character without an element at each place: the other character brings one.
    cases.push_back({NameSource::CommonChars, {.generationChar = Gbk(u8"子"), .favouredElements = WaterOnly}});
    cases.push_back({NameSource::Tangshi, {.generationChar = Gbk(u8"子"), .generationPlace = 2, .favouredElements = WaterOnly}});
    return cases;
}

class FavouredHold : public LoadedNameTables, public testing::WithParamInterface<FavouredCase> {};

TEST_P(FavouredHold, EveryNameBringsAFavouredElement)
{
    const FavouredCase& c = GetParam();
    const std::string surname = Gbk(u8"胡");
    for (bool withReading : {false, true}) {
        const NameRecipe recipe{.source = c.source, .surname = surname, .choices = c.choices,
                                .options = {.withReading = withReading}};
        const std::vector<std::string> names = NamesOf(recipe, 3000);
        ASSERT_EQ(names.size(), 3000u);
        for (const std::string& name : names) {
            SCOPED_TRACE(Utf8(name));
            const std::string given = name.substr(surname.size());
            ASSERT_TRUE(Brings(given, c.choices.favouredElements));
            if (c.choices.avoidHomophones) {
                ASSERT_FALSE(SoundsUnfortunate(surname, given));
            }
            if (c.choices.avoidSameTones) {
                ASSERT_FALSE(OneTone(surname, given));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, FavouredHold, testing::ValuesIn(FavouredCases()));

using FavouredElements = LoadedNameTables;

// A generation character of a favoured element brings it to every name: the other character is
// drawn from the whole table, as without the filter.
TEST_F(FavouredElements, AFavouredGenerationCharacterKeepsEveryName)
{
    const NameRecipe recipe{.surname = Gbk(u8"李"), .choices = {.generationChar = Gbk(u8"浩"), .favouredElements = WaterOnly},
                            .options = {.noRepeats = true}};
    NameRecipe unfiltered = recipe;
    unfiltered.choices.favouredElements = 0;
    EXPECT_EQ(NameBatchMaker(recipe, nullptr).namesLeft(), NameBatchMaker(unfiltered, nullptr).namesLeft());
}

// With no repeats the names left are exactly the names that bring a favoured element (and pass
// the sound filters): every one is made, none twice, and the notice counts them.
TEST_F(FavouredElements, ExhaustionIsExact)
{
    const struct {
        NameSource source;
        const char8_t* surname;
        NameChoices choices;
    } cases[] = {
        {NameSource::CommonChars, u8"李", {.favouredElements = WaterOnly}},
        {NameSource::CommonChars, u8"胡", {.avoidHomophones = true, .favouredElements = MetalOrEarth}},
        {NameSource::CommonChars, u8"欧阳", {.length = GivenNameLength::Mixed, .favouredElements = ElementBit(Fire)}},
        {NameSource::CommonChars, u8"杜", {.generationChar = Gbk(u8"子"), .favouredElements = ElementBit(Wood)}},
        {NameSource::Shijing, u8"胡", {.avoidHomophones = true, .avoidSameTones = true, .favouredElements = WaterOnly}},
        {NameSource::Songci, u8"王", {.length = GivenNameLength::Mixed, .favouredElements = MetalOrEarth}},
    };
    for (const auto& c : cases) {
        const std::string surname = Gbk(c.surname);
        SCOPED_TRACE(Utf8(surname));
        NameChoices unfiltered = c.choices;
        unfiltered.favouredElements = 0;
        unfiltered.avoidHomophones = unfiltered.avoidSameTones = false;
        const NameRecipe all{.source = c.source, .surname = surname, .choices = unfiltered, .options = {.noRepeats = true}};
        std::set<std::string> expected;
        for (const std::string& name : NamesOf(all, 10000000)) {
            const std::string given = name.substr(surname.size());
            if (Brings(given, c.choices.favouredElements) && !(c.choices.avoidHomophones && SoundsUnfortunate(surname, given)) &&
                !(c.choices.avoidSameTones && OneTone(surname, given)))
                expected.insert(name);
        }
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

// Drawn surnames with no repeats: the pool leaves out, for every surname, the names without one.
TEST_F(FavouredElements, DrawnSurnamesWithNoRepeats)
{
    const NameRecipe recipe{.choices = {.favouredElements = ElementBit(Metal)}, .options = {.noRepeats = true}};
    for (const std::string& name : NamesOf(recipe, 30000)) {
        SCOPED_TRACE(Utf8(name));
        ASSERT_TRUE(Brings(name.substr(name.size() - 4), ElementBit(Metal)));
    }
}

// The two characters are drawn among the pairs kept, each with even odds: the favoured one
// stands second as often as the pairs it stands second in say, not only first. Of the kept
// pairs, (not favoured, favoured) are a share n / (size + n), n the positions without one.
TEST_F(FavouredElements, TheFavouredCharacterStandsAtEitherPlace)
{
    const std::string surname = Gbk(u8"李");
    const NameRecipe one{.surname = surname, .choices = {.length = GivenNameLength::One}, .options = {.noRepeats = true}};
    std::set<std::string> characters;
    for (const std::string& name : NamesOf(one, 10000)) characters.insert(name.substr(surname.size()));
    // The table's positions, from a large batch of one-character names drawn with repeats.
    const NameRecipe positions{.surname = surname, .choices = {.length = GivenNameLength::One}};
    double without = 0, all = 0;
    for (const std::string& name : NamesOf(positions, 200000)) {
        all += 1;
        without += Brings(name.substr(surname.size()), WaterOnly) ? 0 : 1;
    }
    const double expectedShare = without / (all + without);
    const NameRecipe recipe{.surname = surname, .choices = {.favouredElements = WaterOnly}};
    const std::vector<std::string> names = NamesOf(recipe, 200000);
    double secondOnly = 0;
    for (const std::string& name : names) secondOnly += Brings(name.substr(surname.size(), 2), WaterOnly) ? 0 : 1;
    EXPECT_NEAR(secondOnly / double(names.size()), expectedShare, 0.01);
    EXPECT_GT(characters.size(), 100u);
}

TEST_F(FavouredElements, NothingLeft)
{
    // Every character of water avoided: no one-character name, no name of two.
    const NameRecipe one{.surname = Gbk(u8"李"), .choices = {.length = GivenNameLength::One}, .options = {.noRepeats = true}};
    std::string avoided;
    for (const std::string& name : NamesOf(one, 10000))
        if (Brings(name.substr(2), WaterOnly)) avoided += name.substr(2);
    ASSERT_FALSE(avoided.empty());
    NameRecipe recipe{.surname = Gbk(u8"李"), .choices = {.avoidChars = avoided, .favouredElements = WaterOnly}};
    EXPECT_FALSE(NameBatchMaker(recipe, nullptr).nothingForAPlace());
    EXPECT_TRUE(NameBatchMaker(recipe, nullptr).noNameLeft());
    std::string notice;
    EXPECT_TRUE(NamesOf(recipe, 20, &notice).empty());
    EXPECT_EQ(Utf8(notice), Utf8(Gbk(u8"起名设置里的筛选和偏重的五行把这个姓氏的姓名全排除啦，这次没有生成姓名。")));
    recipe.options.noRepeats = true;
    EXPECT_EQ(NameBatchMaker(recipe, nullptr).namesLeft(), 0u);
    recipe.options.noRepeats = false;
    recipe.choices.length = GivenNameLength::One;
    EXPECT_TRUE(NameBatchMaker(recipe, nullptr).nothingForAPlace());
    EXPECT_TRUE(NamesOf(recipe, 20, &notice).empty());
    EXPECT_EQ(Utf8(notice),
              Utf8(Gbk(u8"避讳的字和偏重的五行合起来太多啦，名字里有一个字已经没有字可选，这次没有生成姓名。")));
    recipe.choices.length = GivenNameLength::Mixed;
    EXPECT_TRUE(NameBatchMaker(recipe, nullptr).nothingForAPlace());
    // A generation character without water leaves no character for the other place.
    recipe.choices.length = GivenNameLength::Two;
    recipe.choices.generationChar = Gbk(u8"子");
    EXPECT_TRUE(NameBatchMaker(recipe, nullptr).nothingForAPlace());
    // A surname in which a word sounds by itself leaves none with the sound filter on.
    const NameRecipe wangBa{.surname = Gbk(u8"王八"), .choices = {.avoidHomophones = true, .favouredElements = WaterOnly}};
    EXPECT_TRUE(NameBatchMaker(wangBa, nullptr).noNameLeft());
    // Ordinary favoured elements leave names, with the filters too.
    EXPECT_FALSE(NameBatchMaker({.choices = {.avoidHomophones = true, .avoidSameTones = true, .favouredElements = WaterOnly}},
                                nullptr).noNameLeft());
}

}  // namespace
