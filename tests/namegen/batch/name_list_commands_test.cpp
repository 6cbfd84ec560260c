// The count, the batch, its room in the list and the cleared list, on plain inputs.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixed_draw_source.h"
#include "support/loaded_name_tables.h"
#include "namegen/names/name_composition.h"
#include "namegen/batch/name_list_commands.h"
#include "runtime/text/text.h"
#include "support/address_space_hog.h"
#include "support/gbk.h"
#include "support/heap_census.h"

namespace {

std::set<std::string> EntriesOf(ArrayValue table)
{
    std::set<std::string> entries;
    for (int32_t i = 1; i <= ArrayElementCount(table); ++i) entries.insert(ArrayElementAt<TextValue>(table, i));
    return entries;
}

// The lines of a batch, each with its "\r\n" (neither byte can be part of a GBK character).
std::vector<std::string> Lines(const std::string& batch)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = batch.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(batch.substr(start, end + 2 - start));
    EXPECT_EQ(start, batch.size()) << "text after the last line break";
    return lines;
}

using GenerateNamesTest = LoadedNameTables;

TEST_F(GenerateNamesTest, MakesOneLinePerNameFromTheTables)
{
    struct Case {
        const char8_t* count;
        const char8_t* surname;  // empty: drawn for every name
        bool isMale;
        size_t lines;
    };
    static const Case cases[] = {
        {u8"20", u8"", true, 20},  {u8"3", u8"李", false, 3},  {u8"7", u8"欧阳", true, 7},
        {u8"２", u8"", false, 2},  {u8" 5", u8"", true, 5},    {u8"5个", u8"", true, 5},
        {u8"+3", u8"", true, 3},   {u8"4", u8" ", false, 4},  // a blank surname is a given one
    };
    const std::set<std::string> surnames = EntriesOf(Surnames);
    const std::set<std::string> male = EntriesOf(MaleGivenChars);
    const std::set<std::string> female = EntriesOf(FemaleGivenChars);
    for (const Case& c : cases) {
        std::string surname = Gbk(c.surname);
        SCOPED_TRACE(Utf8(Gbk(c.count)) + " / " + Utf8(surname));
        NameBatch batch = GenerateNames(NameCountFromText(Gbk(c.count).c_str()), {.isMale = c.isMale, .surname = surname});
        ASSERT_EQ(batch.notice, nullptr);
        std::vector<std::string> lines = Lines(batch.names.c_str());
        ASSERT_EQ(lines.size(), c.lines);
        const std::set<std::string>& chars = c.isMale ? male : female;
        for (const std::string& line : lines) {
            SCOPED_TRACE(Utf8(line));
            size_t surnameLength = line.size() - 6;
            if (surname.empty()) {
                ASSERT_TRUE(line.size() == 8 || line.size() == 10);
                EXPECT_TRUE(surnames.count(line.substr(0, surnameLength)));
            } else {
                ASSERT_EQ(line.substr(0, surnameLength), surname);
            }
            EXPECT_TRUE(chars.count(line.substr(surnameLength, 2)));
            EXPECT_TRUE(chars.count(line.substr(surnameLength + 2, 2)));
            EXPECT_EQ(line.substr(surnameLength + 4), "\r\n");
        }
    }
}

// A count below one, however it is written, gets the one count notice.
TEST_F(GenerateNamesTest, ACountBelowOneGivesTheNoticeAndNoNames)
{
    static const char8_t* const counts[] = {u8"0",  u8"",   u8"abc", u8"零", u8"  ",          u8"-0",
                                            u8"x5", u8"-1", u8"-20", u8"-2", u8"-2147483648", u8"-99999999999"};
    for (const char8_t* count : counts) {
        SCOPED_TRACE(Utf8(Gbk(count)));
        FixedDrawSource source(0);
        NameBatch batch = GenerateNames(NameCountFromText(Gbk(count).c_str()));
        ASSERT_NE(batch.notice, nullptr);
        EXPECT_EQ(batch.notice, Gbk(u8"起名数量不对啦，请检查。"));
        EXPECT_EQ(batch.names.get(), nullptr);
        EXPECT_EQ(source.reads(), 0);
    }
    EXPECT_EQ(NameCountFromText(nullptr), 0);
}

// What the batch must be: every name made by GenerateName and joined onto the batch text with
// its line break, one name at a time.
std::string JoinedBatch(int count, const char* surnameText, bool isMale)
{
    bool surnameGiven = TextLength(surnameText) > 0;
    OwnedText batch;
    for (int i = 0; i < count; ++i) {
        OwnedText surname(surnameGiven ? CopyText(surnameText) : nullptr);
        OwnedText name = GenerateName(surname, surnameGiven, isMale, true);
        batch.reset(ConcatTexts({batch.get(), name.get(), "\r\n"}));
    }
    return batch.c_str();
}

TEST_F(GenerateNamesTest, TheBatchIsByteForByteTheJoinedNames)
{
    struct Case {
        const char8_t* surname;
        bool isMale;
    };
    static const Case cases[] = {{u8"", true}, {u8"", false}, {u8"李", false}, {u8"欧阳", true},
                                  {u8"Montgomery-Fitzgerald", true}};  // longer than a padded piece
    constexpr int count = 3000;
    std::vector<uint32_t> sequence(3 * count);
    uint32_t x = 12345;
    for (uint32_t& value : sequence) value = x = x * 1664525u + 1013904223u;
    for (const Case& c : cases) {
        std::string surname = Gbk(c.surname);
        SCOPED_TRACE(Utf8(surname) + (c.isMale ? " male" : " female"));
        std::string expected;
        int expectedReads;
        {
            FixedDrawSource source(sequence);
            expected = JoinedBatch(count, surname.c_str(), c.isMale);
            expectedReads = source.reads();
        }
        FixedDrawSource source(sequence);
        NameBatch batch = GenerateNames(3000, {.isMale = c.isMale, .surname = surname});
        EXPECT_EQ(source.reads(), expectedReads);
        ASSERT_EQ(batch.names.length(), int32_t(expected.size()));
        EXPECT_TRUE(batch.names.c_str() == expected);
    }
}

// The whole batch's memory is had before the first name is drawn: where it cannot be had
// (the address space taken for real, or more than any block can be), nothing is drawn or made
// and the batch is a warning.
TEST_F(GenerateNamesTest, ABatchWhoseMemoryCannotBeHadMakesNothingAndWarns)
{
    struct Case {
        const char* name;
        int32_t count;
        bool addressSpaceTaken;
    };
    static const Case cases[] = {
        {"40 MB with no free stretch of 16 MB left", 4000000, true},
        {"more than a block of the heap can be", 2147483647, false},
    };
    constexpr SIZE_T stretch = 16 << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<AddressSpaceHog> hog;
        if (c.addressSpaceTaken) {
            hog.emplace(stretch);
            ASSERT_FALSE(AddressSpaceHog::CanReserve(stretch));
        }
        FixedDrawSource source(0);
        NameBatch batch = GenerateNames(c.count);
        ASSERT_NE(batch.notice, nullptr);
        EXPECT_EQ(batch.notice, Gbk(u8"内存不够放下这批姓名啦，请少起一些，列表保持原样。"));
        EXPECT_TRUE(batch.noticeWarns);
        EXPECT_EQ(batch.names.get(), nullptr);
        EXPECT_EQ(batch.afterNotice.get(), nullptr);
        EXPECT_EQ(source.reads(), 0);
    }
    // With the address space back, the same batch is made.
    NameBatch batch = GenerateNames(cases[0].count);
    EXPECT_EQ(batch.notice, nullptr);
    EXPECT_GE(batch.names.length(), cases[0].count * 8);
}

// After a last line without its line break the batch starts with one, and is otherwise the
// batch the same draws make after a whole line.
TEST_F(GenerateNamesTest, AfterAnOpenLastLineTheBatchStartsWithALineBreak)
{
    struct Case {
        const char* name;
        NameOptions options;
    };
    static const Case cases[] = {
        {"names only", {false, false}}, {"with readings", {true, false}}, {"no repeats", {false, true}}};
    const std::string list = Gbk(u8"姓名列表如下：\r\n张三");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string closed;
        {
            FixedDrawSource source(std::vector<uint32_t>{7, 11, 13, 17, 19, 23, 29});
            closed = GenerateNames(200, {.options = c.options}, list.c_str(), false).names.c_str();
        }
        FixedDrawSource source(std::vector<uint32_t>{7, 11, 13, 17, 19, 23, 29});
        NameBatch open = GenerateNames(200, {.options = c.options}, list.c_str(), true);
        EXPECT_TRUE(open.names.c_str() == "\r\n" + closed);
    }
}

TEST_F(GenerateNamesTest, LeavesNoBlockBehindOnceTheBatchIsReleased)
{
    int before = LiveHeapBlocks();
    for (const char* surname : {"", "\xC0\xEE"}) {
        NameBatch batch = GenerateNames(500, {.surname = surname});
        EXPECT_EQ(Lines(batch.names.c_str()).size(), 500u);
    }
    GenerateNames(0);
    EXPECT_EQ(LiveHeapBlocks(), before);
}

struct RoomCase {
    const char* name;
    std::string count;
    const char* surname;
    bool withReading;
    uint64_t listLength;
    uint64_t line;  // the longest line of this batch; 0 when the batch fits or makes no names
    bool full = false;
};

// The room is counted in bytes, each name at its longest line (readings included when asked for).
TEST_F(GenerateNamesTest, ACountThatCannotFitGetsTheNoticeWithTheLargestCountLeft)
{
    const uint64_t limit = LargestNameListLength;
    const uint64_t header = 16;
    const uint64_t plain = LongestNameLine({});
    const uint64_t read = LongestNameLine({.options = {.withReading = true}});
    const uint64_t typed = LongestNameLine({.surname = "ABCDEFGH"});
    ASSERT_EQ(plain, 10u);
    ASSERT_GT(read, plain);
    const std::string fits = std::to_string((limit - header) / plain);
    const std::string oneMore = std::to_string((limit - header) / plain + 1);
    const RoomCase cases[] = {
        {"twenty names", "20", "", false, header, 0},
        {"exactly up to the limit", fits, "", false, header, 0},
        {"one name beyond", oneMore, "", false, header, plain},
        {"the largest count", "2147483647", "", false, header, plain},
        {"a count that saturates", "99999999999", "", false, header, plain},
        {"a long surname counts in full", fits, "ABCDEFGH", false, header, typed},
        {"readings make each line longer", fits, "", true, header, read},
        {"a list already full", "1", "", false, limit, plain, true},
        {"a wrong count is left to the count notice", "abc", "", false, limit, 0},
        {"zero", "0", "", false, limit, 0},
        {"a negative count is left to the count notice", "-5", "", false, limit, 0},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NameRecipe recipe{.surname = c.surname, .options = {.withReading = c.withReading}};
        OwnedText notice = BatchRoomNotice(NameCountFromText(c.count.c_str()), recipe, c.listLength);
        if (c.line == 0) {
            EXPECT_EQ(notice.get(), nullptr);
            continue;
        }
        ASSERT_NE(notice.get(), nullptr);
        const std::string largest = std::to_string((limit - c.listLength) / c.line);
        const std::u8string expected =
            c.full ? u8"姓名列表已经太长啦，请先清除列表。"
                   : u8"姓名列表会太长啦，这次最多还能起 " +
                         std::u8string(reinterpret_cast<const char8_t*>(largest.c_str())) + u8" 个姓名。";
        EXPECT_EQ(std::string(notice.get()), Gbk(expected));
    }
}

TEST(ClearNameList, GivesExactlyTheHeaderLine)
{
    EXPECT_EQ(ClearNameList(), NameListHeader);
    EXPECT_EQ(std::string(ClearNameList()), Gbk(u8"姓名列表如下：\r\n"));
}

}  // namespace
