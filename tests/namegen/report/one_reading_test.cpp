// One reading of a name: the report reads a name as the list wrote it, in either script, with
// built-in, typed and traditional surnames alike, and no repeat counts a name's two scripts twice.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/loaded_name_tables.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/names/built_in_surnames.h"
#include "namegen/names/name_split.h"
#include "namegen/names/surname_pairs.h"
#include "namegen/names/typed_compound_surnames.h"
#include "namegen/readings/typed_surname_readings.h"
#include "namegen/report/name_report.h"
#include "namegen/report/read_name.h"
#include "namegen/traditional/traditional_forms.h"
#include "support/gbk.h"
#include "support/name_lines.h"

namespace {

using OneReadingTest = LoadedNameTables;

// The report's line that opens with label, without its CRLF; empty when there is none.
std::string ReportLine(const std::string& report, const char8_t* label)
{
    const std::string opening = Gbk(label);
    const size_t at = report.find(opening);
    if (at == std::string::npos) return {};
    return report.substr(at, report.find("\r\n", at) - at);
}

// A line's reading: what stands between its first and second tab (or its end).
std::string ReadingOfLine(const std::string& line)
{
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return {};
    return line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
}

TEST(OneReading, ATraditionalFormReadsAsItsSimplifiedForm)
{
    struct Case {
        const char8_t* traditional;
        const char8_t* simplified;
        const char8_t* surname;  // as the traditional form is split
    };
    static const Case cases[] = {
        {u8"歐陽華", u8"欧阳华", u8"歐陽"}, {u8"歐陽良文", u8"欧阳良文", u8"歐陽"},
        {u8"司馬光", u8"司马光", u8"司馬"}, {u8"諸葛亮", u8"诸葛亮", u8"諸葛"},
        {u8"獨孤信", u8"独孤信", u8"獨孤"}, {u8"單于子武", u8"单于子武", u8"單于"},
        {u8"單文", u8"单文", u8"單"},       {u8"區文", u8"区文", u8"區"},
        {u8"蓋文", u8"盖文", u8"蓋"},       {u8"繆文", u8"缪文", u8"繆"},
        {u8"樂文", u8"乐文", u8"樂"},       {u8"華文", u8"华文", u8"華"},
        {u8"李堅家", u8"李坚家", u8"李"},   {u8"鍾離興", u8"钟离兴", u8"鍾離"},
        {u8"穀梁偉", u8"谷梁伟", u8"穀梁"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.traditional)));
        const ReadName traditional = ReadTypedName(Gbk(c.traditional));
        const ReadName simplified = ReadTypedName(Gbk(c.simplified));
        ASSERT_TRUE(traditional.read()) << Utf8(traditional.problem);
        EXPECT_EQ(Utf8(traditional.surname), Utf8(Gbk(c.surname)));
        EXPECT_EQ(Utf8(traditional.plainSurname), Utf8(simplified.surname));
        const std::string a = NameReport(Gbk(c.traditional));
        const std::string b = NameReport(Gbk(c.simplified));
        for (const char8_t* label : {u8"拼音：", u8"繁体：", u8"五格：", u8"数理：", u8"三才：", u8"声调："})
            EXPECT_EQ(Utf8(ReportLine(a, label)), Utf8(ReportLine(b, label))) << Utf8(Gbk(label));
    }
}

TEST(OneReading, TheReportsReadingHasNoApostropheAfterTheBlank)
{
    EXPECT_EQ(Utf8(ReportLine(NameReport(Gbk(u8"王安然")), u8"拼音：")), Utf8(Gbk(u8"拼音：wáng ānrán")));
    EXPECT_EQ(Utf8(ReportLine(NameReport(Gbk(u8"王伟安")), u8"拼音：")), Utf8(Gbk(u8"拼音：wáng wěi'ān")));
}

TEST(OneReading, TypedCompoundSurnamesAreSurnames)
{
    struct Case {
        const char8_t* name;
        const char8_t* surname;
        const char8_t* reading;
    };
    static const Case cases[] = {
        {u8"单于子武", u8"单于", u8"拼音：chányú zǐwǔ"},
        {u8"独孤信", u8"独孤", u8"拼音：dúgū xìn"},
        {u8"爱新觉罗玄烨", u8"爱新觉罗", u8"拼音：àixīnjuéluó xuányè"},
        // The pairs of single surnames in the built-in table hide no single surname's name.
        {u8"年爱华", u8"年", u8"拼音：nián àihuá"},
        {u8"商牟伟", u8"商", u8"拼音：shāng móuwěi"},
        // Where the first character would leave three, the pair is the surname the table drew.
        {u8"年爱安伟", u8"年爱", u8"拼音：nián'ài ānwěi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.name)));
        const ReadName name = ReadTypedName(Gbk(c.name));
        ASSERT_TRUE(name.read()) << Utf8(name.problem);
        EXPECT_EQ(Utf8(name.surname), Utf8(Gbk(c.surname)));
        EXPECT_EQ(Utf8(ReportLine(NameReport(Gbk(c.name)), u8"拼音：")), Utf8(Gbk(c.reading)));
    }
}

// The reviewed pairs are entries of the built-in table, and the typed compound surnames are not:
// the review speaks of what the table ships, and the typed table adds only what it lacks.
TEST(OneReading, TheReviewedSurnameTablesFitTheBuiltInOne)
{
    const BuiltInSurnameSet& builtIn = BuiltInSurnames();
    for (int i = 0; i < BuiltInSurnamePairCount; ++i) {
        SCOPED_TRACE(Utf8(BuiltInSurnamePairs[i]));
        EXPECT_TRUE(builtIn.surnames.count(BuiltInSurnamePairs[i]));
        EXPECT_TRUE(IsPairOfSingleSurnames(BuiltInSurnamePairs[i]));
    }
    for (int i = 0; i < TypedCompoundSurnameCount; ++i) {
        SCOPED_TRACE(Utf8(TypedCompoundSurnames[i]));
        EXPECT_FALSE(builtIn.surnames.count(TypedCompoundSurnames[i]));
        EXPECT_EQ(FindTypedSurnameReading(TypedCompoundSurnames[i], static_cast<uint32_t>(std::strlen(TypedCompoundSurnames[i]))),
                  nullptr);
    }
}

// The list's line says where its surname ends: its reading's blank, else the two common
// characters a batch writes after it.
TEST(OneReading, AListLineIsSplitWhereItsMakerSplitIt)
{
    struct Case {
        const char8_t* name;
        const char8_t* reading;
        const char8_t* surname;
    };
    static const Case cases[] = {
        {u8"宗政伟", u8"zōng zhèngwěi", u8"宗"},
        {u8"宗政伟", u8"zōngzhèng wěi", u8"宗政"},
        {u8"宗政伟", u8"", u8"宗"},
        {u8"欧阳华", u8"", u8"欧阳"},
        {u8"年爱华", u8"nián'ài huá", u8"年爱"},
        {u8"年爱华", u8"", u8"年"},
        {u8"单于子武", u8"", u8"单于"},
        {u8"张王子武", u8"", u8"张王"},
        {u8"张王子武", u8"zhāngwáng zǐwǔ", u8"张王"},
        {u8"歐陽良文", u8"ōuyáng liángwén", u8"歐陽"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.name)) + " " + Utf8(Gbk(c.reading)));
        const ReadName name = ReadTypedName(Gbk(c.name), Gbk(c.reading), NameFrom::ListLine);
        ASSERT_TRUE(name.read()) << Utf8(name.problem);
        EXPECT_EQ(Utf8(name.surname), Utf8(Gbk(c.surname)));
    }
}

// Every surname the program writes, drawn or typed, in either script, with two characters or
// mixed lengths: the report on a line it made reads the line's surname and reading.
TEST_F(OneReadingTest, TheReportReadsEverySurnameAsItsLineShowsIt)
{
    std::vector<std::string> surnames;
    for (std::string_view surname : BuiltInSurnames().surnames) surnames.emplace_back(surname);
    for (int32_t i = 0; i < TypedSurnameReadingCount; ++i) surnames.emplace_back(TypedSurnameReadings[i].surname);
    for (int i = 0; i < TypedCompoundSurnameCount; ++i) surnames.emplace_back(TypedCompoundSurnames[i]);
    for (const std::string& surname : surnames)
        for (bool traditional : {false, true})
            for (GivenNameLength length : {GivenNameLength::Two, GivenNameLength::Mixed})
                for (bool withReading : {true, false}) {
                    // Mixed lengths cannot say where a surname ends without the reading.
                    if (length == GivenNameLength::Mixed && !withReading) continue;
                    const std::string written = traditional ? TraditionalSurname(surname) : surname;
                    const NameRecipe recipe{.surname = surname,
                                            .choices = {.length = length, .traditional = traditional},
                                            .options = {.withReading = withReading}};
                    for (const std::string& line : BatchLines(GenerateNames(6, recipe).names.c_str())) {
                        SCOPED_TRACE(Utf8(line));
                        const std::string reading = ReadingOfLine(line);
                        const ReadName name = ReadTypedName(NameOfLine(line), reading, NameFrom::ListLine);
                        ASSERT_TRUE(name.read()) << Utf8(name.problem);
                        EXPECT_EQ(Utf8(name.surname), Utf8(written));
                        if (withReading) {
                            const std::string report = NameReport(NameOfLine(line), nullptr, reading, NameFrom::ListLine);
                            EXPECT_EQ(Utf8(ReportLine(report, u8"拼音：")), Utf8(Gbk(u8"拼音：") + reading));
                        }
                    }
                }
}

// Drawn surnames alike: every line of a long batch, in either script, with readings or without,
// has its two drawn characters as its given name and, with readings, the line's reading.
TEST_F(OneReadingTest, TheReportReadsADrawnBatchsSurnamesAsItsLinesShowThem)
{
    for (bool traditional : {false, true})
        for (bool withReading : {true, false}) {
            const NameRecipe recipe{.choices = {.traditional = traditional}, .options = {.withReading = withReading}};
            for (const std::string& line : BatchLines(GenerateNames(3000, recipe).names.c_str())) {
                SCOPED_TRACE(Utf8(line));
                const std::string reading = ReadingOfLine(line);
                const ReadName name = ReadTypedName(NameOfLine(line), reading, NameFrom::ListLine);
                ASSERT_TRUE(name.read()) << Utf8(name.problem);
                EXPECT_EQ(name.given.size(), 4u) << Utf8(name.surname);
                if (withReading) {
                    const std::string report = NameReport(NameOfLine(line), nullptr, reading, NameFrom::ListLine);
                    EXPECT_EQ(Utf8(ReportLine(report, u8"拼音：")), Utf8(Gbk(u8"拼音：") + reading));
                }
            }
        }
}

// After every name for 李, switching 繁体字 on makes none: 李坚家 in the list is 李堅家 too.
TEST_F(OneReadingTest, NoRepeatsCountsANameInEitherScriptOnce)
{
    for (bool traditionalFirst : {false, true}) {
        SCOPED_TRACE(traditionalFirst ? "traditional first" : "simplified first");
        NameRecipe recipe{.surname = Gbk(u8"李"), .options = {.noRepeats = true}};
        recipe.choices.traditional = traditionalFirst;
        std::string list = ListHeader();
        const NameBatch all = GenerateNames(200000, recipe, list.c_str());
        list += all.names.c_str();
        const size_t made = BatchLines(all.names.c_str()).size();
        EXPECT_EQ(made, 151u * 151u);  // the 151 distinct characters for men, in either script
        recipe.choices.traditional = !traditionalFirst;
        const NameBatch again = GenerateNames(10, recipe, list.c_str());
        EXPECT_TRUE(BatchLines(again.names.c_str()).empty()) << Utf8(again.names.c_str());
        // Half the list taken in one script leaves the other half exactly, in the other.
        std::string half = ListHeader();
        const std::vector<std::string> lines = BatchLines(all.names.c_str());
        for (size_t i = 0; i < lines.size(); i += 2) half += lines[i] + "\r\n";
        const NameBatch rest = GenerateNames(200000, recipe, half.c_str());
        EXPECT_EQ(BatchLines(rest.names.c_str()).size(), lines.size() - (lines.size() + 1) / 2);
    }
}

// A book's given names are read as the verse the list took them from: the line's reading is
// that of the verse's text before 繁体字 (白发 báifā shown 白髮, 征 shown 徵), or of a character
// the verse has itself (有靦 tiǎn), and the report reads each line as it shows it, for drawn and
// typed surnames, in either script and every length.
TEST_F(OneReadingTest, TheReportReadsABooksLineAsItShowsIt)
{
    const std::vector<std::string> surnames{"", Gbk(u8"欧阳"), Gbk(u8"单于"), Gbk(u8"李"), Gbk(u8"独孤")};
    for (uint8_t source = 1; source < NameSourceCount; ++source)
        for (const std::string& surname : surnames)
            for (bool traditional : {false, true})
                for (GivenNameLength length : {GivenNameLength::One, GivenNameLength::Two, GivenNameLength::Mixed}) {
                    const NameRecipe recipe{.source = static_cast<NameSource>(source),
                                            .surname = surname,
                                            .choices = {.length = length, .traditional = traditional},
                                            .options = {.withReading = true}};
                    for (const std::string& line : BatchLines(GenerateNames(surname.empty() ? 400 : 60, recipe).names.c_str())) {
                        SCOPED_TRACE(Utf8(line));
                        const std::string reading = ReadingOfLine(line);
                        const std::string report = NameReport(NameOfLine(line), nullptr, reading, NameFrom::ListLine);
                        ASSERT_EQ(Utf8(ReportLine(report, u8"拼音：")), Utf8(Gbk(u8"拼音：") + reading));
                    }
                }
}

// A book's line without its reading shows its verse after the tab, and the verse holds the
// given name's characters: a split whose given name stands there comes first (东 + 门涉 from
// 念私门之正匠兮，遥涉江而远去, where 东门 is a compound surname too).
TEST(OneReading, ABooksLineWithoutItsReadingIsSplitWhereItsVerseHoldsTheGivenName)
{
    struct Case {
        const char* what;
        const char8_t* name;
        const char8_t* reading;
        const char8_t* verse;
        const char8_t* surname;
    };
    static const Case cases[] = {
        {"the given name in the verse", u8"东门涉", u8"", u8"《楚辞·七谏·哀命》念私门之正匠兮，遥涉江而远去。", u8"东"},
        {"no verse", u8"东门涉", u8"", u8"", u8"东门"},
        {"the characters in the source only", u8"东门涉", u8"", u8"《楚辞·门涉》念私之正匠兮", u8"东门"},
        {"the characters out of order", u8"东门涉", u8"", u8"《楚辞》遥涉江而远去，念私门", u8"东门"},
        {"only the shorter given name stands", u8"欧阳华", u8"", u8"《诗经》华如桃李", u8"欧阳"},
        {"the reading says otherwise", u8"东门涉", u8"dōngmén shè", u8"《楚辞》念私门之正匠兮，遥涉江而远去。",
         u8"东门"},
        {"a title whose bytes hold the bytes of 》 (汀封)", u8"东飐雨", u8"",
         u8"《登柳州城楼寄漳汀封连四州》柳宗元惊风乱飐芙蓉水，密雨斜侵薜荔墙。", u8"东"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadName name = ReadTypedName(Gbk(c.name), Gbk(c.reading), NameFrom::ListLine, Gbk(c.verse));
        ASSERT_TRUE(name.read()) << Utf8(name.problem);
        EXPECT_EQ(Utf8(name.surname), Utf8(Gbk(c.surname)));
    }
}

// Every line a book makes for a typed surname that opens a compound one (东门, 欧阳, 司马, 上官),
// without its reading, reads that surname, in either script and every length.
TEST_F(OneReadingTest, ABooksLineWithoutItsReadingReadsItsTypedSurname)
{
    for (uint8_t source = 1; source < NameSourceCount; ++source)
        for (const char8_t* surname : {u8"东", u8"欧", u8"司", u8"上"})
            for (bool traditional : {false, true})
                for (GivenNameLength length : {GivenNameLength::One, GivenNameLength::Two, GivenNameLength::Mixed}) {
                    const NameRecipe recipe{.source = static_cast<NameSource>(source),
                                            .surname = Gbk(surname),
                                            .choices = {.length = length, .traditional = traditional}};
                    const std::string written = traditional ? TraditionalSurname(Gbk(surname)) : Gbk(surname);
                    for (const std::string& line : BatchLines(GenerateNames(200, recipe).names.c_str())) {
                        SCOPED_TRACE(Utf8(line));
                        const size_t tab = line.find('\t');
                        ASSERT_NE(tab, std::string::npos);
                        const ReadName name = ReadTypedName(NameOfLine(line), {}, NameFrom::ListLine, line.substr(tab + 1));
                        ASSERT_TRUE(name.read()) << Utf8(name.problem);
                        ASSERT_EQ(Utf8(name.surname), Utf8(written));
                    }
                }
}

// The text a given name is read as: its simplified form, unless the line's reading says its
// maker read another text that the characters are written for.
TEST(OneReading, AGivenNameIsReadAsTheLineShowsIt)
{
    struct Case {
        const char8_t* given;
        const char8_t* lineWord;  // empty: no line
        const char8_t* readAs;
    };
    static const Case cases[] = {
        {u8"堅家", u8"", u8"坚家"},        {u8"堅家", u8"jiānjiā", u8"坚家"},
        {u8"白髮", u8"báifā", u8"白发"},   {u8"白髮", u8"", u8"白髮"},
        {u8"徵聲", u8"zhēngshēng", u8"征声"}, {u8"靦", u8"tiǎn", u8"靦"},
        {u8"靦", u8"", u8"腼"},
        // A reading that fits no text the characters are written for leaves the simplified one.
        {u8"堅家", u8"wángwǔ", u8"坚家"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.given)) + " " + Utf8(Gbk(c.lineWord)));
        EXPECT_EQ(Utf8(GivenNameReadAs(Gbk(c.given), Gbk(c.lineWord))), Utf8(Gbk(c.readAs)));
    }
}

}  // namespace
