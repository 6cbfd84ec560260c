// Batches with a book as the source: every line's given name against the verse it cites, the
// line's format with and without its reading, the choices, traditional forms, and no repeats for
// a typed surname.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixed_draw_source.h"
#include "support/loaded_name_tables.h"
#include "namegen/books/book_lines.h"
#include "namegen/books/book_names.h"
#include "namegen/books/book_tables.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/readings/name_reading.h"
#include "namegen/traditional/traditional_forms.h"
#include "support/book_cases.h"
#include "support/gbk.h"
#include "support/name_lines.h"

namespace {

std::string CharOf(uint16_t code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

// The characters at a pair's places in a verse.
std::string AtPlaces(std::string_view verse, const BookPair& pair)
{
    return std::string(verse.substr(pair.firstAt, 2)) + std::string(verse.substr(pair.secondAt, 2));
}

// A line as the batch writes it, in its parts.
struct BookLine {
    std::string name;
    std::string reading;  // empty without readings
    std::string citation;
};

BookLine Parse(const std::string& line, bool withReading)
{
    const size_t tab = line.find('\t');
    BookLine parts{line.substr(0, tab), "", ""};
    if (tab == std::string::npos) return parts;
    size_t next = tab + 1;
    if (withReading) {
        const size_t second = line.find('\t', next);
        parts.reading = line.substr(next, second - next);
        next = second == std::string::npos ? line.size() : second + 1;
    }
    parts.citation = line.substr(next);
    return parts;
}

class BookBatch : public testing::TestWithParam<BookAndGender> {
protected:
    void SetUp() override
    {
        CreateEmptyNameTables();
        LoadNameTables();
        const BookNames& names = NamesOfBook(GetParam().book, GetParam().isMale);
        const BookLines& lines = LinesOfBook(GetParam().book);
        for (uint32_t line = 0; line < lines.count(); ++line)
            verses.emplace(std::string(lines.Citation(line)), std::string(lines.Verse(line)));
        for (const BookChar& c : names.chars()) fit.insert(CharOf(c.code));
        pairs = names.pairs().size();
    }
    void TearDown() override { ReleaseNameTables(); }

    NameRecipe Recipe(std::string surname = "", NameChoices choices = {}, NameOptions options = {}) const
    {
        return {GetParam().book, GetParam().isMale, surname, choices, options};
    }

    // The given name's characters stand, in this order, in the verse the line cites, which is a
    // line of the book; the citation's source comes before it.
    void ExpectInItsVerse(const BookLine& line, const std::vector<std::string>& given) const
    {
        auto verse = verses.find(line.citation);
        ASSERT_NE(verse, verses.end()) << Utf8(line.citation) << " is no line of the book";
        ASSERT_EQ(line.citation.substr(0, 2), Gbk(u8"《"));
        const std::vector<std::string> characters = GbkCharacters(verse->second);
        auto at = characters.begin();
        for (const std::string& character : given) {
            EXPECT_TRUE(fit.count(character)) << Utf8(character) << " is not a fit character";
            at = std::find(at, characters.end(), character);
            ASSERT_NE(at, characters.end()) << Utf8(line.name) << " against " << Utf8(verse->second);
            ++at;
        }
    }

    std::map<std::string, std::string> verses;  // citation -> verse
    std::set<std::string> fit;
    size_t pairs = 0;
};

// Every line of a batch with drawn surnames, with and without readings: the name, the reading
// of the surname and of the given name as one word each, and the citation after a tab.
TEST_P(BookBatch, EveryLineCitesAVerseThatHoldsItsTwoCharactersInOrder)
{
    const std::set<std::string> surnames = [] {
        std::set<std::string> all;
        for (int32_t i = 1; i <= ArrayElementCount(Surnames); ++i) all.insert(ArrayElementAt<TextValue>(Surnames, i));
        return all;
    }();
    for (bool withReading : {false, true}) {
        SCOPED_TRACE(withReading ? "with readings" : "without");
        const std::vector<std::string> lines =
            BatchLines(GenerateNames(3000, Recipe("", {}, {.withReading = withReading})).names.c_str());
        ASSERT_EQ(lines.size(), 3000u);
        for (const std::string& text : lines) {
            SCOPED_TRACE(Utf8(text));
            const BookLine line = Parse(text, withReading);
            const std::vector<std::string> characters = GbkCharacters(line.name);
            ASSERT_GE(characters.size(), 3u);
            const std::vector<std::string> given(characters.end() - 2, characters.end());
            const std::string surname = line.name.substr(0, line.name.size() - 4);
            EXPECT_TRUE(surnames.count(surname));
            EXPECT_NE(given[0], given[1]);
            ExpectInItsVerse(line, given);
            std::string expected = line.name;
            if (withReading) {
                std::string word;
                AppendGivenNameReading(word, line.name.data() + surname.size(), 4);
                expected += '\t';
                expected += SurnameWord(surname.data(), uint32_t(surname.size())) + " " + word;
            }
            EXPECT_EQ(text, expected + "\t" + line.citation);
        }
    }
}

// Fixed draws make the lines the formula gives: each name's one draw picks the pair (among those
// left by the avoided characters) and, when drawn, the surname, and the line cites the pair's own
// line. The first and the last pair stand among them, and the first and the last surname.
TEST_P(BookBatch, EachNamesDrawsPickItsSurnameItsPairAndThatPairsLine)
{
    const BookNames& names = NamesOfBook(GetParam().book, GetParam().isMale);
    const BookLines& lines = LinesOfBook(GetParam().book);
    const auto surnameCount = static_cast<uint32_t>(ArrayElementCount(Surnames));
    // Three characters to avoid: the first ones the book lists.
    const std::set<std::string> avoidedChars = {CharOf(names.chars()[0].code), CharOf(names.chars()[1].code),
                                                CharOf(names.chars()[2].code)};
    std::string avoided;
    for (const std::string& character : avoidedChars) avoided += character;
    std::vector<BookPair> withoutAvoided;
    for (const BookPair& pair : names.pairs())
        if (!avoidedChars.count(CharOf(pair.first)) && !avoidedChars.count(CharOf(pair.second)))
            withoutAvoided.push_back(pair);
    const std::vector<BookPair> allPairs(names.pairs().begin(), names.pairs().end());
    struct Case {
        const char* name;
        bool drawnSurname;
        bool withReading;
        bool avoiding;
    };
    static const Case cases[] = {
        {"drawn surname", true, false, false},
        {"drawn surname, with readings", true, true, false},
        {"typed surname", false, false, false},
        {"typed surname, with readings", false, true, false},
        {"drawn surname, three avoided", true, false, true},
        {"typed surname, with readings, three avoided", false, true, true},
    };
    const std::string typed = Gbk(u8"司马");
    constexpr int32_t count = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BookPair>& drawnFrom = c.avoiding ? withoutAvoided : allPairs;
        const auto pairCount = static_cast<uint32_t>(drawnFrom.size());
        // Starting values that draw the first pair with the first surname, and the last with the last.
        std::vector<uint32_t> values = {StartingValueScrambledTo(0), StartingValueScrambledTo(0xFFFFFFFF)};
        for (uint32_t x = 99; values.size() < size_t(count);) values.push_back(x = x * 1664525u + 1013904223u);
        const NameRecipe recipe =
            Recipe(c.drawnSurname ? "" : typed, {.avoidChars = c.avoiding ? avoided : ""}, {.withReading = c.withReading});
        std::vector<std::string> made;
        {
            FixedDrawSource source(values);
            made = BatchLines(GenerateNames(count, recipe).names.c_str());
            EXPECT_EQ(source.reads(), int(values.size()));
        }
        ASSERT_EQ(made.size(), size_t(count));
        std::set<uint32_t> pairsMade, surnamesMade;
        for (int32_t i = 0; i < count; ++i) {
            const ScaledPositions positions =
                ExpectedScaledPositions(values[size_t(i)], pairCount, c.drawnSurname ? surnameCount : 1);
            const std::string surname =
                c.drawnSurname ? ArrayElementAt<TextValue>(Surnames, positions.second + 1) : typed;
            const uint32_t position = positions.first;
            pairsMade.insert(position);
            surnamesMade.insert(positions.second);
            const BookPair& pair = drawnFrom[position];
            const std::string given = CharOf(pair.first) + CharOf(pair.second);
            std::string expected = surname + given;
            if (c.withReading) {
                std::string word;
                AppendGivenNameReading(word, given.data(), 4);
                expected += '\t';
                expected += SurnameWord(surname.data(), uint32_t(surname.size()));
                expected += ' ';
                expected += word;
            }
            expected += '\t';
            expected += lines.Citation(pair.line);
            EXPECT_EQ(made[size_t(i)], expected) << "name " << i;
        }
        EXPECT_TRUE(pairsMade.count(0));
        EXPECT_TRUE(pairsMade.count(pairCount - 1));
        EXPECT_TRUE(surnamesMade.count(0));
        EXPECT_TRUE(surnamesMade.count(c.drawnSurname ? surnameCount - 1 : 0));
    }
}

// The choices with a book: the generation character beside one of the book's characters from a
// verse that holds it, one character from a verse, and both lengths mixed.
TEST_P(BookBatch, TheChoicesDrawTheBooksCharactersWithTheirVerses)
{
    const std::string surname = Gbk(u8"王");
    const std::string de = Gbk(u8"德");
    struct Case {
        const char* name;
        NameChoices choices;
    };
    const Case cases[] = {
        {"generation character first", {.generationChar = de, .generationPlace = 1}},
        {"generation character second", {.generationChar = de, .generationPlace = 2}},
        {"one character", {.length = GivenNameLength::One}},
        {"mixed", {.length = GivenNameLength::Mixed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ones = 0;
        for (const std::string& text : BatchLines(GenerateNames(2000, Recipe(surname, c.choices)).names.c_str())) {
            SCOPED_TRACE(Utf8(text));
            const BookLine line = Parse(text, false);
            ASSERT_EQ(line.name.substr(0, 2), surname);
            std::vector<std::string> given = GbkCharacters(line.name.substr(2));
            ASSERT_TRUE(given.size() == 1 || given.size() == 2);
            ones += given.size() == 1;
            if (!c.choices.generationChar.empty()) {
                ASSERT_EQ(given.size(), 2u);
                const size_t at = c.choices.generationPlace == 1 ? 0 : 1;
                EXPECT_EQ(given[at], de);
                EXPECT_NE(given[1 - at], de);
                given.erase(given.begin() + at);
            }
            ExpectInItsVerse(line, given);
        }
        if (c.choices.length == GivenNameLength::One) {
            EXPECT_EQ(ones, 2000);
        }
        // Mixed: 1000 one-character names expected, standard deviation 22.4; six of them.
        if (c.choices.length == GivenNameLength::Mixed) {
            EXPECT_NEAR(ones, 1000, 135);
        }
    }
}

// A typed surname: every pair of the book once, the notice with their number, then nothing.
TEST_P(BookBatch, NoRepeatsMakeEachOfTheBooksNamesOnceForATypedSurname)
{
    for (bool withReading : {false, true}) {
        SCOPED_TRACE(withReading ? "with readings" : "without");
        const NameRecipe recipe = Recipe(Gbk(u8"欧阳"), {}, {.withReading = withReading, .noRepeats = true});
        std::string list = ListHeader();
        NameBatch batch = GenerateNames(500000, recipe, list.c_str());
        const std::vector<std::string> lines = BatchLines(batch.names.c_str());
        std::set<std::string> names;
        for (const std::string& line : lines) names.insert(NameOfLine(line));
        EXPECT_EQ(lines.size(), pairs);
        EXPECT_EQ(names.size(), pairs);
        EXPECT_EQ(batch.afterNotice.c_str(),
                  Gbk(u8"不重复的新姓名只剩 ") + std::to_string(pairs) + Gbk(u8" 个，已经全部生成啦。"));
        list += batch.names.c_str();
        NameBatch again = GenerateNames(1, recipe, list.c_str());
        EXPECT_EQ(again.names.length(), 0);
        EXPECT_EQ(again.afterNotice.c_str(), Gbk(u8"不重复的姓名已经全在列表里啦，没有新的可以生成。"));
    }
}

// A draw source stuck on one value draws one name again and again: the batch still ends, every
// name new, without a list of the millions of names left.
TEST_P(BookBatch, AStuckDrawStillEndsWithNewNames)
{
    FixedDrawSource source(0x12345678);
    const NameRecipe recipe = Recipe("", {.length = GivenNameLength::Mixed}, {.noRepeats = true});
    const std::vector<std::string> lines = BatchLines(GenerateNames(300, recipe, ListHeader().c_str()).names.c_str());
    ASSERT_EQ(lines.size(), 300u);
    std::set<std::string> names;
    for (const std::string& line : lines) names.insert(NameOfLine(line));
    EXPECT_EQ(names.size(), 300u);
}

// Traditional forms with a book: the same draws give the surname in its form, the characters
// that stand at the pair's places in the line as shown, the reading of the simplified name, and
// the line as shown (the source's own traditional text, or the simplified line converted).
TEST_P(BookBatch, TraditionalFormsShowTheNameAsItsVerseShowsIt)
{
    const BookNames& names = NamesOfBook(GetParam().book, GetParam().isMale);
    const BookLines& simplifiedLines = LinesOfBook(GetParam().book);
    const BookLines& shownLines = LinesOfBook(GetParam().book, true);
    std::map<std::string, BookPair> pairOf;
    for (const BookPair& pair : names.pairs()) pairOf.emplace(CharOf(pair.first) + CharOf(pair.second), pair);
    std::vector<uint32_t> sequence(3 * 1000);
    uint32_t x = 4242;
    for (uint32_t& value : sequence) value = x = x * 1664525u + 1013904223u;
    std::vector<std::string> simplified, converted;
    {
        FixedDrawSource source(sequence);
        simplified = BatchLines(GenerateNames(1000, Recipe("", {}, {.withReading = true})).names.c_str());
    }
    FixedDrawSource source(sequence);
    converted = BatchLines(GenerateNames(1000, Recipe("", {.traditional = true}, {.withReading = true})).names.c_str());
    ASSERT_EQ(converted.size(), simplified.size());
    for (size_t i = 0; i < converted.size(); ++i) {
        const BookLine line = Parse(simplified[i], true);
        const std::string surname = line.name.substr(0, line.name.size() - 4);
        const std::string given = line.name.substr(surname.size());
        const BookPair& pair = pairOf.at(given);
        ASSERT_EQ(AtPlaces(simplifiedLines.Verse(pair.line), pair), given);
        std::string expected = TraditionalSurname(surname) + AtPlaces(shownLines.Verse(pair.line), pair);
        expected += '\t';
        expected += line.reading + "\t" + std::string(shownLines.Citation(pair.line));
        EXPECT_EQ(converted[i], expected) << Utf8(simplified[i]);
    }
}

// Every name of the book under traditional forms, each once for a typed surname: every line's
// two characters stand, in order, in the verse it cites as shown, which is one of the book's
// lines as shown; and each is one of the pairs the book offers, at its places.
TEST_P(BookBatch, UnderTraditionalFormsEveryNameStandsInItsVerseAsShown)
{
    const BookNames& names = NamesOfBook(GetParam().book, GetParam().isMale);
    const BookLines& shownLines = LinesOfBook(GetParam().book, true);
    std::map<std::string, std::string> shownVerses;  // citation -> verse, as shown
    for (uint32_t line = 0; line < shownLines.count(); ++line)
        shownVerses.emplace(std::string(shownLines.Citation(line)), std::string(shownLines.Verse(line)));
    std::set<std::pair<std::string, std::string>> offered;  // the given name and its citation
    for (const BookPair& pair : names.pairs())
        offered.emplace(AtPlaces(shownLines.Verse(pair.line), pair), std::string(shownLines.Citation(pair.line)));
    std::set<std::string> offeredNames;
    for (const auto& [given, citation] : offered) offeredNames.insert(given);

    const NameRecipe recipe = Recipe(Gbk(u8"李"), {.traditional = true}, {.noRepeats = true});
    const std::vector<std::string> lines =
        BatchLines(GenerateNames(500000, recipe, ListHeader().c_str()).names.c_str());
    EXPECT_EQ(lines.size(), offeredNames.size());
    std::set<std::string> made;
    for (const std::string& text : lines) {
        const BookLine line = Parse(text, false);
        const std::string given = line.name.substr(2);
        made.insert(given);
        auto verse = shownVerses.find(line.citation);
        ASSERT_NE(verse, shownVerses.end()) << Utf8(text) << ": no line of the book as shown";
        const std::vector<std::string> characters = GbkCharacters(verse->second);
        const std::vector<std::string> pair = GbkCharacters(given);
        ASSERT_EQ(pair.size(), 2u) << Utf8(text);
        auto first = std::find(characters.begin(), characters.end(), pair[0]);
        ASSERT_NE(first, characters.end()) << Utf8(text);
        EXPECT_NE(std::find(first + 1, characters.end(), pair[1]), characters.end()) << Utf8(text);
        EXPECT_TRUE(offered.count({given, line.citation})) << Utf8(text);
    }
    EXPECT_EQ(made, offeredNames);
}

// A book's name and its form in the other script are one name: the pair as the other script
// shows it. Every name for 李 in one script leaves none in the other, for each length; half of
// them leave exactly the pairs none of whose forms is listed.
TEST_P(BookBatch, NoRepeatsCountsABooksNameInEitherScriptOnce)
{
    const BookNames& names = NamesOfBook(GetParam().book, GetParam().isMale);
    const BookLines& shownLines = LinesOfBook(GetParam().book, true);
    const std::string li = Gbk(u8"李");
    const std::string allListed = Gbk(u8"不重复的姓名已经全在列表里啦，没有新的可以生成。");
    struct Case {
        const char* name;
        NameChoices choices;
    };
    const Case cases[] = {
        {"two characters", {}},
        {"one character", {.length = GivenNameLength::One}},
        {"mixed", {.length = GivenNameLength::Mixed}},
        {"beside a generation character", {.generationChar = Gbk(u8"德"), .generationPlace = 2}},
    };
    for (const Case& c : cases)
        for (bool traditionalFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (traditionalFirst ? ", traditional first" : ", simplified first"));
            NameRecipe recipe = Recipe(li, c.choices, {.noRepeats = true});
            recipe.choices.traditional = traditionalFirst;
            std::string list = ListHeader();
            const NameBatch all = GenerateNames(500000, recipe, list.c_str());
            list += all.names.c_str();
            const std::vector<std::string> lines = BatchLines(all.names.c_str());
            ASSERT_FALSE(lines.empty());
            recipe.choices.traditional = !traditionalFirst;
            const NameBatch again = GenerateNames(10, recipe, list.c_str());
            EXPECT_TRUE(BatchLines(again.names.c_str()).empty()) << Utf8(again.names.c_str());
            EXPECT_EQ(again.afterNotice.c_str(), allListed);
            if (c.choices.length != GivenNameLength::Two || !c.choices.generationChar.empty()) continue;

            // Every other line listed: the other script makes each pair's form that is neither
            // listed itself nor the form of a listed pair.
            std::string half = ListHeader();
            std::set<std::string> listed;
            for (size_t i = 0; i < lines.size(); i += 2) {
                half += lines[i] + "\r\n";
                listed.insert(NameOfLine(lines[i]).substr(li.size()));
            }
            std::set<std::string> left, taken;
            for (const BookPair& pair : names.pairs()) {
                const std::string written = CharOf(pair.first) + CharOf(pair.second);
                const std::string shown = AtPlaces(shownLines.Verse(pair.line), pair);
                const std::string& first = traditionalFirst ? shown : written;
                const std::string& other = traditionalFirst ? written : shown;
                left.insert(other);
                if (listed.count(first) || listed.count(other)) taken.insert(other);
            }
            for (const std::string& name : taken) left.erase(name);
            const NameBatch rest = GenerateNames(500000, recipe, half.c_str());
            std::set<std::string> made;
            for (const std::string& line : BatchLines(rest.names.c_str())) made.insert(NameOfLine(line).substr(li.size()));
            EXPECT_EQ(made, left);
            EXPECT_EQ(BatchLines(rest.names.c_str()).size(), left.size());
            EXPECT_EQ(rest.afterNotice.c_str(),
                      Gbk(u8"不重复的新姓名只剩 ") + std::to_string(left.size()) + Gbk(u8" 个，已经全部生成啦。"));
        }
}

// Every choice with a book and a typed surname: each of its names once, counted from the book's
// own characters and pairs, then nothing.
TEST_P(BookBatch, EveryChoiceRunsOutAfterEachOfItsNamesOnce)
{
    const BookNames& names = NamesOfBook(GetParam().book, GetParam().isMale);
    const std::string de = Gbk(u8"德");
    // Three of the book's own characters to avoid: the first ones it lists.
    const std::set<std::string> avoided = {CharOf(names.chars()[0].code), CharOf(names.chars()[1].code),
                                           CharOf(names.chars()[2].code)};
    std::string avoidText;
    for (const std::string& character : avoided) avoidText += character;
    size_t pairsKept = 0, charsKept = 0;
    for (const BookPair& pair : names.pairs())
        pairsKept += !avoided.count(CharOf(pair.first)) && !avoided.count(CharOf(pair.second));
    for (const BookChar& c : names.chars()) charsKept += !avoided.count(CharOf(c.code));
    const size_t besideDe = fit.size() - fit.count(de);
    struct Case {
        const char* name;
        NameChoices choices;
        size_t names;
    };
    const Case cases[] = {
        {"generation character", {.generationChar = de, .generationPlace = 2}, besideDe},
        {"one character", {.length = GivenNameLength::One}, fit.size()},
        {"mixed", {.length = GivenNameLength::Mixed}, pairs + fit.size()},
        {"mixed beside a generation character", {.generationChar = de, .length = GivenNameLength::Mixed},
         besideDe + fit.size()},
        {"three avoided", {.avoidChars = avoidText}, pairsKept},
        {"one character, three avoided", {.length = GivenNameLength::One, .avoidChars = avoidText}, charsKept},
        {"traditional", {.traditional = true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NameRecipe recipe = Recipe(Gbk(u8"李"), c.choices, {.noRepeats = true});
        std::string list = ListHeader();
        NameBatch batch = GenerateNames(500000, recipe, list.c_str());
        const std::vector<std::string> lines = BatchLines(batch.names.c_str());
        std::set<std::string> made;
        for (const std::string& line : lines) made.insert(NameOfLine(line));
        EXPECT_EQ(made.size(), lines.size());
        // Traditional: the pairs' traditional names, as shown, each once.
        size_t expected = c.names;
        if (c.choices.traditional) {
            const BookLines& shownLines = LinesOfBook(GetParam().book, true);
            std::set<std::string> shown;
            for (const BookPair& pair : names.pairs()) shown.insert(AtPlaces(shownLines.Verse(pair.line), pair));
            expected = shown.size();
        }
        EXPECT_EQ(lines.size(), expected);
        EXPECT_EQ(batch.afterNotice.c_str(),
                  Gbk(u8"不重复的新姓名只剩 ") + std::to_string(expected) + Gbk(u8" 个，已经全部生成啦。"));
        list += batch.names.c_str();
        EXPECT_EQ(GenerateNames(1, recipe, list.c_str()).names.length(), 0);
    }
}

// Names whose characters' name forms are not the verse's, each against its verse as shown: the
// name is the verse's own characters (鬒髮 of 鬒髮如雲, not 鬒發; 王征 of 王於出征, not 王徵), the
// 唐诗's as its source prints them where it holds the line.
TEST(BookBatchNames, ANameUnderTraditionalFormsIsItsVersesOwnCharacters)
{
    struct Case {
        NameSource book;
        const char8_t* pair;
        const char8_t* shown;
        const char8_t* shownVerse;
    };
    static const Case cases[] = {
        {NameSource::Shijing, u8"鬒发", u8"鬒髮", u8"鬒髮如雲"},
        {NameSource::Shijing, u8"谷曾", u8"穀曾", u8"播厥百穀，既庭且碩，曾孫是若。"},
        {NameSource::Shijing, u8"月郁", u8"月鬱", u8"六月食鬱及薁"},
        {NameSource::Shijing, u8"王征", u8"王征", u8"王於出征，以匡王國。"},
        {NameSource::Songci, u8"冲雨", u8"衝雨", u8"怒髮衝冠"},
        {NameSource::Songci, u8"扑千", u8"撲韆", u8"黃蜂頻撲鞦韆索"},
        {NameSource::Chuci, u8"余幼", u8"余幼", u8"余幼好此奇服兮"},
        // The 唐诗 as its source prints it: 錦里 and 十里 the places, 松 the pine (a conversion
        // gives 錦裏 and 疏鬆).
        {NameSource::Tangshi, u8"风里", u8"風里", u8"春風十里揚州路"},
        {NameSource::Tangshi, u8"锦里", u8"錦里", u8"他年錦里經祠廟"},
        {NameSource::Tangshi, u8"明松", u8"明松", u8"明月松間照"},
        {NameSource::Tangshi, u8"疏松", u8"疏松", u8"疏松影落空壇靜"},
    };
    CreateEmptyNameTables();
    LoadNameTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.pair)));
        bool found = false;
        for (bool isMale : {true, false}) {
            const BookNames& names = NamesOfBook(c.book, isMale);
            const BookTables tables = ResolvedBookTables(c.book, isMale, true);
            for (uint32_t position = 0; position < names.pairs().size(); ++position) {
                const BookPair& pair = names.pairs()[position];
                if (CharOf(pair.first) + CharOf(pair.second) != Gbk(c.pair)) continue;
                found = true;
                const ResolvedEntry& entry = (*tables.pairs)[position];
                EXPECT_EQ(std::string(entry.text.text, entry.text.length), Gbk(c.shown));
                EXPECT_NE(entry.verse.find(Gbk(c.shownVerse)), std::string_view::npos) << Utf8(std::string(entry.verse));
                std::string reading;
                AppendGivenNameReading(reading, Gbk(c.pair).data(), 4);
                EXPECT_EQ(std::string(entry.reading.text, entry.reading.length), reading);
            }
        }
        EXPECT_TRUE(found) << "no gender offers it";
    }
    ReleaseNameTables();
}

INSTANTIATE_TEST_SUITE_P(Books, BookBatch,
                         testing::ValuesIn(EveryBookAndGender()), BookCaseName);

}  // namespace
