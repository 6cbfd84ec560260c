// The candidate given names of each book: every pair and character against the verse it cites,
// the rules of fitness, the pairs complete and each once, and the citations' formats.
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "namegen/books/book_lines.h"
#include "namegen/books/book_names.h"
#include "namegen/books/kept_verse_chars.h"
#include "namegen/names/given_name_fitness.h"
#include "namegen/readings/hanzi_readings.h"
#include "namegen/names/name_particles.h"
#include "namegen/names/name_tables.h"
#include "namegen/names/unfit_name_chars.h"
#include "namegen/traditional/traditional_forms.h"
#include "runtime/text/gbk_wide.h"
#include "support/book_cases.h"
#include "support/gbk.h"

namespace {

const NameSource books[] = {NameSource::Shijing, NameSource::Chuci, NameSource::Tangshi, NameSource::Songci};

// The characters of GBK text, in order: a two-byte one as lead << 8 | trail, a single byte as itself.
std::vector<uint16_t> CharsOf(std::string_view text)
{
    std::vector<uint16_t> chars;
    for (size_t at = 0; at < text.size();) {
        auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0x81 && at + 1 < text.size()) {
            chars.push_back(static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(text[at + 1])));
            at += 2;
        } else {
            chars.push_back(lead);
            ++at;
        }
    }
    return chars;
}

uint16_t CodeOf(const char8_t* character)
{
    std::vector<uint16_t> chars = CharsOf(Gbk(character));
    EXPECT_EQ(chars.size(), 1u);
    return chars.empty() ? 0 : chars[0];
}

std::string Text(uint16_t code) { return Utf8(std::string{static_cast<char>(code >> 8), static_cast<char>(code)}); }

// The two-byte characters of a table (its commas left out).
std::set<uint16_t> CharsOfTable(const char* table)
{
    std::set<uint16_t> chars;
    for (uint16_t code : CharsOf(table))
        if (code >= 0x8140) chars.insert(code);
    return chars;
}

std::set<uint16_t> UnfitAndParticles()
{
    std::set<uint16_t> chars = CharsOfTable(NameParticles);
    for (int32_t group = 0; group < UnfitNameCharGroupCount; ++group) {
        std::set<uint16_t> more = CharsOfTable(UnfitNameChars[group].chars);
        chars.insert(more.begin(), more.end());
    }
    return chars;
}

class EachBook : public testing::TestWithParam<BookAndGender> {
protected:
    const BookNames& names = NamesOfBook(GetParam().book, GetParam().isMale);
    const BookLines& lines = LinesOfBook(GetParam().book);

    // Written out here from the tables and the lists, apart from the program's own test.
    bool Fit(uint16_t code) const
    {
        static const std::set<uint16_t> excluded = UnfitAndParticles();
        static const std::set<uint16_t> male = CharsOfTable(MaleGivenCharsSource);
        static const std::set<uint16_t> female = CharsOfTable(FemaleGivenCharsSource);
        const std::set<uint16_t>& own = GetParam().isMale ? male : female;
        const std::set<uint16_t>& other = GetParam().isMale ? female : male;
        auto lead = static_cast<unsigned char>(code >> 8), trail = static_cast<unsigned char>(code);
        if (lead < 0x81 || HanziSyllableAt(lead, trail) == NotHanzi) return false;
        return !excluded.count(code) && (own.count(code) || !other.count(code));
    }
};

TEST_P(EachBook, EachCharacterIsFitStandsInItsLineAndComesOnce)
{
    std::set<uint16_t> seen;
    ASSERT_GT(names.chars().size(), 1000u);
    for (const BookChar& entry : names.chars()) {
        SCOPED_TRACE(Text(entry.code));
        EXPECT_TRUE(Fit(entry.code));
        EXPECT_TRUE(seen.insert(entry.code).second) << "twice";
        ASSERT_LT(entry.line, lines.count());
        std::vector<uint16_t> verse = CharsOf(names.Verse(entry.line));
        EXPECT_NE(std::find(verse.begin(), verse.end(), entry.code), verse.end()) << Utf8(std::string(names.Verse(entry.line)));
    }
}

TEST_P(EachBook, EachPairStandsInOrderInItsLine)
{
    ASSERT_GT(names.pairs().size(), 10000u);
    for (const BookPair& pair : names.pairs()) {
        ASSERT_LT(pair.line, lines.count());
        std::vector<uint16_t> verse = CharsOf(names.Verse(pair.line));
        auto first = std::find(verse.begin(), verse.end(), pair.first);
        bool inOrder = first != verse.end() && std::find(first + 1, verse.end(), pair.second) != verse.end();
        bool fit = pair.first != pair.second && Fit(pair.first) && Fit(pair.second);
        if (!inOrder || !fit) {
            ADD_FAILURE() << Text(pair.first) << Text(pair.second) << " in " << Utf8(std::string(names.Verse(pair.line)))
                          << (inOrder ? "" : ": not in order in the line") << (fit ? "" : ": not fit");
            return;
        }
    }
}

// Every ordered pair of different fit characters of one line, over the whole book, found by
// brute force: the pairs offered are exactly these, each once.
TEST_P(EachBook, ThePairsAreEveryPairOfTheBookEachOnce)
{
    std::unordered_set<uint32_t> expected;
    for (uint32_t line = 0; line < lines.count(); ++line) {
        std::vector<uint16_t> verse = CharsOf(lines.Verse(line));
        for (size_t i = 0; i < verse.size(); ++i)
            for (size_t j = i + 1; j < verse.size(); ++j)
                if (verse[i] != verse[j] && Fit(verse[i]) && Fit(verse[j])) expected.insert(uint32_t{verse[i]} << 16 | verse[j]);
    }
    std::unordered_set<uint32_t> offered;
    for (const BookPair& pair : names.pairs())
        EXPECT_TRUE(offered.insert(uint32_t{pair.first} << 16 | pair.second).second) << Text(pair.first) << Text(pair.second);
    EXPECT_EQ(offered.size(), expected.size());
    EXPECT_TRUE(offered == expected);
}

TEST_P(EachBook, EachCitationIsTheSourceThenTheVerse)
{
    for (uint32_t line = 0; line < lines.count(); ++line) {
        std::string_view citation = names.Citation(line), verse = names.Verse(line);
        ASSERT_FALSE(verse.empty());
        ASSERT_TRUE(citation.ends_with(verse));
        std::string_view source = citation.substr(0, citation.size() - verse.size());
        const Poem& poem = PoetryBooks[static_cast<int>(GetParam().book) - 1].poems[lines.PoemOf(line)];
        ASSERT_EQ(source, std::string("\xA1\xB6") + poem.title + "\xA1\xB7" + poem.poet);  // 《title》poet
        ASSERT_NE(std::string_view(poem.lines).find(std::string(verse) + "\n"), std::string_view::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(BookNames, EachBook,
                         testing::ValuesIn(EveryBookAndGender()), BookCaseName);

// A book of two small poems: which characters and pairs come, in which order, with which line.
TEST(BookNamesOfAFixture, EachCharacterAndPairComesOnceWithTheFirstLineHoldingIt)
{
    const std::string titleA = Gbk(u8"甲"), titleB = Gbk(u8"乙"), poet = Gbk(u8"王维");
    const std::string linesA = Gbk(u8"明月松间照，\n清泉石上流。\n");
    const std::string linesB = Gbk(u8"明月来相照。\n死之,明松。\n");  // unfit, a particle, an ASCII comma
    const Poem poems[] = {{titleA.c_str(), "", linesA.c_str()}, {titleB.c_str(), poet.c_str(), linesB.c_str()}};
    const BookLines lines(poems, 2);
    ASSERT_EQ(lines.count(), 4u);
    EXPECT_EQ(lines.Citation(0), Gbk(u8"《甲》明月松间照，"));
    EXPECT_EQ(lines.Citation(2), Gbk(u8"《乙》王维明月来相照。"));
    EXPECT_EQ(lines.Verse(3), Gbk(u8"死之,明松。"));
    EXPECT_EQ(lines.PoemOf(2), 1u);

    // 月 is only the female table's; 明, 松 and 清 only the male table's; the others in neither.
    const BookNames male(lines, true);
    std::string chars;
    std::vector<uint32_t> charLines, charPlaces;
    for (const BookChar& entry : male.chars()) {
        chars += static_cast<char>(entry.code >> 8);
        chars += static_cast<char>(entry.code);
        charLines.push_back(entry.line);
        charPlaces.push_back(entry.at);
    }
    EXPECT_EQ(chars, Gbk(u8"明松间照清泉石上流来相"));
    EXPECT_EQ(charLines, (std::vector<uint32_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2}));
    // Each character's place: the byte it starts on in its verse.
    EXPECT_EQ(charPlaces, (std::vector<uint32_t>{0, 4, 6, 8, 0, 2, 4, 6, 8, 4, 6}));
    std::vector<std::string> pairs;
    for (const BookPair& pair : male.pairs())
        pairs.push_back(Text(pair.first) + Text(pair.second) + std::to_string(pair.line));
    // In UTF-8, as Text gives them.
    const char8_t* const expected[] = {
        u8"明松0", u8"明间0", u8"明照0", u8"松间0", u8"松照0", u8"间照0",  // 明月松间照，
        u8"清泉1", u8"清石1", u8"清上1", u8"清流1", u8"泉石1",             // 清泉石上流。
        u8"泉上1", u8"泉流1", u8"石上1", u8"石流1", u8"上流1",
        u8"明来2", u8"明相2", u8"来相2", u8"来照2", u8"相照2",             // 明月来相照。: 明照 came with line 0
    };
    ASSERT_EQ(pairs.size(), std::size(expected));
    for (size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i], reinterpret_cast<const char*>(expected[i]));
    EXPECT_EQ(male.Citation(male.pairs()[16].line), Gbk(u8"《乙》王维明月来相照。"));
    // 来照 of 明月来相照。: 来 on byte 4, 照 on byte 8.
    EXPECT_EQ(male.pairs()[19].firstAt, 4);
    EXPECT_EQ(male.pairs()[19].secondAt, 8);

    const BookNames female(lines, false);
    ASSERT_FALSE(female.chars().empty());
    EXPECT_EQ(female.chars()[0].code, CodeOf(u8"月"));
    for (const BookChar& entry : female.chars()) EXPECT_NE(entry.code, CodeOf(u8"明"));
}

// Lines of known poems, the way each book cites them; a line ends at 。！？；, and a paragraph's
// end ends one too (静夜思's first line ends with a comma).
struct Cited {
    NameSource book;
    const char8_t* citation;
};

const Cited known[] = {
    {NameSource::Shijing, u8"《诗经·国风·周南·关雎》窈窕淑女，君子好逑。"},
    {NameSource::Shijing, u8"《诗经·国风·周南·关雎》关关雎鸠，在河之洲。"},
    {NameSource::Shijing, u8"《诗经·小雅·鹿鸣之什·采薇》昔我往矣，杨柳依依。"},
    {NameSource::Chuci, u8"《楚辞·九歌·湘夫人》帝子降兮北渚，目眇眇兮愁予"},  // the book gives no closing mark
    {NameSource::Chuci, u8"《楚辞·九歌·湘夫人》袅袅兮秋风，洞庭波兮木叶下"},
    {NameSource::Chuci, u8"《楚辞·离骚》帝高阳之苗裔兮，朕皇考曰伯庸。"},
    {NameSource::Chuci, u8"《楚辞·离骚》路漫漫其修远兮，吾将上下而求索。"},
    {NameSource::Tangshi, u8"《静夜思》李白床前明月光，疑是地上霜，"},
    {NameSource::Tangshi, u8"《静夜思》李白举头望明月，低头思故乡。"},
    {NameSource::Tangshi, u8"《凉州词二首·其一》王之涣黄河远上白云间，一片孤城万仞山。"},
    {NameSource::Tangshi, u8"《春怨》金昌绪打起黄莺儿，莫教枝上啼。"},
    {NameSource::Songci, u8"《念奴娇》张孝祥素月分辉，明河共影，表里俱澄澈。"},
    {NameSource::Songci, u8"《凤栖梧·蝶恋花》柳永衣带渐宽终不悔。"},
};

TEST(BookCitations, KnownLinesAreCitedByTheirBooksRule)
{
    for (const Cited& entry : known) {
        SCOPED_TRACE(Utf8(Gbk(entry.citation)));
        const BookLines& lines = LinesOfBook(entry.book);
        std::string expected = Gbk(entry.citation);
        bool found = false;
        for (uint32_t line = 0; line < lines.count() && !found; ++line) found = lines.Citation(line) == expected;
        EXPECT_TRUE(found);
    }
}

// Each book in traditional forms holds the same lines, each character at the same place: the
// 唐诗 as its source prints it where the source holds the line, the rest converted.
TEST(BookCitations, TraditionalLinesAreTheSameLinesCharacterForCharacter)
{
    for (NameSource book : books) {
        SCOPED_TRACE(static_cast<int>(book));
        const BookLines& simplified = LinesOfBook(book);
        const BookLines& shown = LinesOfBook(book, true);
        const Poem* own = PoetryBooks[static_cast<int>(book) - 1].ownTraditional;
        EXPECT_EQ(own != nullptr, book == NameSource::Tangshi);
        ASSERT_EQ(shown.count(), simplified.count());
        size_t changed = 0, converted = 0;
        for (uint32_t line = 0; line < shown.count(); ++line) {
            const std::string_view from = simplified.Citation(line), to = shown.Citation(line);
            ASSERT_EQ(to.size(), from.size()) << Utf8(std::string(from));
            ASSERT_EQ(shown.Verse(line).size(), simplified.Verse(line).size()) << Utf8(std::string(from));
            ASSERT_EQ(shown.PoemOf(line), simplified.PoemOf(line));
            const std::vector<uint16_t> a = CharsOf(from), b = CharsOf(to);
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i] < 0x80, b[i] < 0x80) << Utf8(std::string(to));
            changed += from != to;
            if (own) {
                const Poem& poem = own[shown.PoemOf(line)];
                const Poem& simplifiedPoem = PoetryBooks[static_cast<int>(book) - 1].poems[shown.PoemOf(line)];
                const auto shownText = [book](const char* ownText, const char* simplifiedText) {
                    return ownText ? std::string(ownText) : TraditionalVerse(simplifiedText, CharsKeptInTraditional(book));
                };
                const std::string_view verse = shown.Verse(line);
                ASSERT_EQ(to.substr(0, to.size() - verse.size()), std::string("\xA1\xB6") + shownText(poem.title, simplifiedPoem.title) +
                                                                      "\xA1\xB7" + shownText(poem.poet, simplifiedPoem.poet));
                const bool printed = std::string_view(poem.lines).find(std::string(verse) + "\n") != std::string_view::npos;
                converted += !printed;
                if (!printed) {
                    ASSERT_EQ(verse, TraditionalVerse(simplified.Verse(line), CharsKeptInTraditional(book)));
                }
            } else {
                ASSERT_EQ(to, TraditionalVerse(from, CharsKeptInTraditional(book)));
            }
        }
        EXPECT_GT(changed, shown.count() / 2);
        // The 唐诗's source holds most of its lines as the book gives them.
        if (own) {
            EXPECT_LT(converted, shown.count() / 2);
        }
    }
}

// Known lines as shown in traditional forms, found by their simplified text: the books printed
// in simplified characters converted by phrases (播厥百穀, 怒髮衝冠), with the 楚辞's 余 kept; the
// 唐诗 as its source prints it, where a conversion would differ (含情欲說, not 慾).
TEST(BookCitations, KnownLinesAreShownInTheirTraditionalForms)
{
    struct Shown {
        NameSource book;
        const char8_t* simplified;
        const char8_t* traditional;
    };
    static const Shown known[] = {
        {NameSource::Shijing, u8"鬒发如云，不屑髢也。", u8"鬒髮如雲，不屑髢也。"},
        {NameSource::Shijing, u8"六月食郁及薁，七月亨葵及菽。", u8"六月食鬱及薁，七月亨葵及菽。"},
        {NameSource::Shijing, u8"王于出征，以匡王国。", u8"王於出征，以匡王國。"},
        {NameSource::Chuci, u8"余幼好此奇服兮，年既老而不衰。", u8"余幼好此奇服兮，年既老而不衰。"},
        {NameSource::Chuci, u8"冀洲兮有余", u8"冀洲兮有餘"},
        {NameSource::Songci, u8"怒发冲冠，凭阑处、潇潇雨歇。", u8"怒髮衝冠，憑闌處、瀟瀟雨歇。"},
        {NameSource::Tangshi, u8"含情欲说宫中事，鹦鹉前头不敢言。", u8"含情欲說宮中事，鸚鵡前頭不敢言。"},
        {NameSource::Tangshi, u8"他年锦里经祠庙，梁父吟成恨有余。", u8"他年錦里經祠廟，梁父吟成恨有餘。"},
        {NameSource::Tangshi, u8"春风十里扬州路，卷上珠帘总不如。", u8"春風十里揚州路，卷上珠簾總不如。"},
        {NameSource::Tangshi, u8"明月松间照，清泉石上流。", u8"明月松間照，清泉石上流。"},
        // Lines the source holds otherwise (疎松, 空山松子落 in another reading), converted:
        // 疏松 sparse pines, not the phrase 疏鬆 loose.
        {NameSource::Tangshi, u8"疏松影落空坛静，细草香闲小洞幽。", u8"疏松影落空壇靜，細草香閒小洞幽。"},
        {NameSource::Tangshi, u8"空山松子落，幽人应未眠。", u8"空山松子落，幽人應未眠。"},
    };
    for (const Shown& entry : known) {
        SCOPED_TRACE(Utf8(Gbk(entry.simplified)));
        const BookLines& simplified = LinesOfBook(entry.book);
        const BookLines& shown = LinesOfBook(entry.book, true);
        bool found = false;
        for (uint32_t line = 0; line < simplified.count(); ++line) {
            const size_t at = simplified.Verse(line).find(Gbk(entry.simplified));
            if (at == std::string_view::npos) continue;
            found = true;
            EXPECT_EQ(shown.Verse(line).substr(at, Gbk(entry.traditional).size()), Gbk(entry.traditional));
        }
        EXPECT_TRUE(found);
    }
    // The title and the poet too: the source's own.
    const BookLines& tangshi = LinesOfBook(NameSource::Tangshi, true);
    bool cited = false;
    for (uint32_t line = 0; line < tangshi.count() && !cited; ++line)
        cited = tangshi.Citation(line) == Gbk(u8"《籌筆驛》李商隱他年錦里經祠廟，梁父吟成恨有餘。");
    EXPECT_TRUE(cited);
}

// In the 唐诗 松 is the pine wherever it stands (青松, 松风, 疏松影落), and it shows as 松, never
// 鬆 (loose), whether the line comes from the source's traditional text or is converted.
TEST(BookCitations, TheTangshisPinesStayPines)
{
    const BookLines& simplified = LinesOfBook(NameSource::Tangshi);
    const BookLines& shown = LinesOfBook(NameSource::Tangshi, true);
    const uint16_t pine = CodeOf(u8"松"), loose = CodeOf(u8"鬆");
    size_t pines = 0;
    for (uint32_t line = 0; line < shown.count(); ++line) {
        const std::vector<uint16_t> from = CharsOf(simplified.Verse(line)), to = CharsOf(shown.Verse(line));
        ASSERT_EQ(from.size(), to.size());
        for (size_t i = 0; i < from.size(); ++i) {
            if (from[i] != pine) continue;
            ++pines;
            EXPECT_EQ(to[i], pine) << Utf8(std::string(shown.Verse(line)));
        }
        EXPECT_EQ(std::count(to.begin(), to.end(), loose), 0) << Utf8(std::string(shown.Verse(line)));
    }
    EXPECT_GE(pines, 27u);
}

// Annotations in parentheses go, and lines with quotation marks, brackets or 《》 are left out.
TEST(BookCitations, NoLineHoldsParenthesesQuotationMarksOrBrackets)
{
    const std::u8string marks[] = {u8"(", u8")", u8"（", u8"）", u8"“", u8"”", u8"‘", u8"’", u8"《", u8"》",
                                   u8"[", u8"]", u8"「", u8"」", u8"<", u8">", u8"〔", u8"〕", u8"\n"};
    for (NameSource book : books) {
        const BookLines& lines = LinesOfBook(book);
        for (uint32_t line = 0; line < lines.count(); ++line) {
            std::vector<uint16_t> verse = CharsOf(lines.Verse(line));
            for (const std::u8string& mark : marks)
                ASSERT_EQ(std::find(verse.begin(), verse.end(), CharsOf(Gbk(mark))[0]), verse.end())
                    << Utf8(std::string(lines.Verse(line)));
        }
    }
}

// Every citation is text of code page 936 through and through: it converts to UTF-16 and back
// to the same bytes.
TEST(BookCitations, EveryCitationIsCodePage936Text)
{
    for (NameSource book : books) {
        const BookLines& lines = LinesOfBook(book);
        for (uint32_t line = 0; line < lines.count(); ++line) {
            std::string citation(lines.Citation(line));
            std::wstring wide = WideFromGbk(citation);
            ASSERT_EQ(MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, citation.data(), static_cast<int>(citation.size()),
                                          nullptr, 0),
                      static_cast<int>(wide.size()));
            std::string back(citation.size() * 2, '\0');
            BOOL lossy = FALSE;
            int length = WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), back.data(),
                                             static_cast<int>(back.size()), nullptr, &lossy);
            back.resize(length);
            ASSERT_FALSE(lossy);
            ASSERT_EQ(back, citation);
        }
    }
}

// Characters the rules leave out, each in lines of the book, and characters they keep.
struct Rule {
    NameSource book;
    bool isMale;
    const char8_t* character;
    bool offered;
};

const Rule rules[] = {
    {NameSource::Shijing, true, u8"死", false},   // unfit: death (死生契阔)
    {NameSource::Shijing, false, u8"死", false},
    {NameSource::Chuci, true, u8"鬼", false},     // unfit: ghosts (山鬼)
    {NameSource::Chuci, true, u8"兮", false},     // a particle
    {NameSource::Shijing, true, u8"之", false},   // a particle, though the male table has it
    {NameSource::Shijing, true, u8"淑", false},   // only the female table has it
    {NameSource::Shijing, false, u8"淑", true},
    {NameSource::Tangshi, false, u8"峰", false},  // only the male table has it
    {NameSource::Tangshi, true, u8"明", true},    // the male table's own
    {NameSource::Songci, false, u8"思", true},    // in both tables
    {NameSource::Songci, true, u8"思", true},
    {NameSource::Chuci, true, u8"兰", false},     // only the female table has it
    {NameSource::Chuci, false, u8"兰", true},
    {NameSource::Chuci, true, u8"灵", true},      // in neither table
};

TEST(BookNamesRules, UnfitParticlesAndTheOtherGendersCharactersAreLeftOut)
{
    for (const Rule& rule : rules) {
        SCOPED_TRACE(Utf8(Gbk(rule.character)) + (rule.isMale ? " male" : " female"));
        uint16_t code = CodeOf(rule.character);
        const BookLines& lines = LinesOfBook(rule.book);
        bool inBook = false;
        for (uint32_t line = 0; line < lines.count() && !inBook; ++line) {
            std::vector<uint16_t> verse = CharsOf(lines.Verse(line));
            inBook = std::find(verse.begin(), verse.end(), code) != verse.end();
        }
        ASSERT_TRUE(inBook);
        const BookNames& names = NamesOfBook(rule.book, rule.isMale);
        bool asChar = false, inPair = false;
        for (const BookChar& entry : names.chars()) asChar = asChar || entry.code == code;
        for (const BookPair& pair : names.pairs()) inPair = inPair || pair.first == code || pair.second == code;
        EXPECT_EQ(asChar, rule.offered);
        EXPECT_EQ(inPair, rule.offered);
        EXPECT_EQ(IsFitForGivenName(code, rule.isMale), rule.offered);
    }
}

// The reviewed lists: Hanzi each, each once; no unfit character is one the common tables draw.
TEST(BookNamesRules, TheListsHoldHanziOnceAndNoUnfitCharacterIsInTheTables)
{
    std::set<uint16_t> seen;
    std::set<uint16_t> male = CharsOfTable(MaleGivenCharsSource), female = CharsOfTable(FemaleGivenCharsSource);
    auto check = [&](const char* chars, bool unfit) {
        for (uint16_t code : CharsOf(chars)) {
            SCOPED_TRACE(Text(code));
            ASSERT_GE(code, 0x8140) << "not a two-byte character";
            EXPECT_NE(HanziSyllableAt(static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)), NotHanzi);
            EXPECT_TRUE(seen.insert(code).second) << "twice";
            if (unfit) {
                EXPECT_FALSE(male.count(code) || female.count(code)) << "in a common table";
            }
        }
    };
    for (int32_t group = 0; group < UnfitNameCharGroupCount; ++group) check(UnfitNameChars[group].chars, true);
    EXPECT_GE(seen.size(), 300u);
    check(NameParticles, false);
}

}  // namespace
