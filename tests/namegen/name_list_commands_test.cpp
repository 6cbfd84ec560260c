// The four commands on plain inputs, the copy on the real clipboard.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/clipboard_holder_process.h"
#include "fixed_draw_source.h"
#include "loaded_name_tables.h"
#include "namegen/name_composition.h"
#include "namegen/name_list_commands.h"
#include "runtime/runtime_error.h"
#include "runtime/text.h"
#include "support/fatal_capture.h"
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
        NameBatch batch = GenerateNames(Gbk(c.count).c_str(), surname.c_str(), c.isMale);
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

TEST_F(GenerateNamesTest, ACountOfZeroGivesTheNoticeAndNoNames)
{
    static const char8_t* const counts[] = {u8"0", u8"", u8"abc", u8"零", u8"  ", u8"-0", u8"x5"};
    for (const char8_t* count : counts) {
        SCOPED_TRACE(Utf8(Gbk(count)));
        FixedDrawSource source(0);
        NameBatch batch = GenerateNames(Gbk(count).c_str(), "", true);
        ASSERT_NE(batch.notice, nullptr);
        EXPECT_EQ(batch.notice, Gbk(u8"起名数量不对啦，请检查。"));
        EXPECT_EQ(batch.names.get(), nullptr);
        EXPECT_EQ(source.reads(), 0);
    }
    EXPECT_NE(GenerateNames(nullptr, "", true).notice, nullptr);
}

TEST_F(GenerateNamesTest, ANegativeCountGivesAnEmptyBatchAndNoNotice)
{
    static const char* const counts[] = {"-2", "-2147483648"};
    for (const char* count : counts) {
        SCOPED_TRACE(count);
        FixedDrawSource source(0);
        NameBatch batch = GenerateNames(count, "", true);
        EXPECT_EQ(batch.notice, nullptr);
        EXPECT_EQ(batch.names.length(), 0);
        EXPECT_EQ(source.reads(), 0);
    }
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
    static const Case cases[] = {{u8"", true}, {u8"", false}, {u8"李", false}, {u8"欧阳", true}};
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
        NameBatch batch = GenerateNames("3000", surname.c_str(), c.isMale);
        EXPECT_EQ(source.reads(), expectedReads);
        ASSERT_EQ(batch.names.length(), int32_t(expected.size()));
        EXPECT_TRUE(batch.names.c_str() == expected);
    }
}

TEST_F(GenerateNamesTest, LeavesNoBlockBehindOnceTheBatchIsReleased)
{
    int before = LiveHeapBlocks();
    for (const char* surname : {"", "\xC0\xEE"}) {
        NameBatch batch = GenerateNames("500", surname, true);
        EXPECT_EQ(Lines(batch.names.c_str()).size(), 500u);
    }
    GenerateNames("0", "", true);
    EXPECT_EQ(LiveHeapBlocks(), before);
}

// The bound on a line holds for every line the tables can make, and is reached.
TEST_F(GenerateNamesTest, NoLineIsLongerThanLongestNameLine)
{
    size_t longestSurname = 0;
    for (const std::string& surname : EntriesOf(Surnames)) longestSurname = std::max(longestSurname, surname.size());
    for (ArrayValue table : {MaleGivenChars, FemaleGivenChars})
        for (const std::string& given : EntriesOf(table)) EXPECT_EQ(given.size(), 2u);
    EXPECT_EQ(LongestNameLine(0), longestSurname + 2 + 2 + 2);
    EXPECT_EQ(LongestNameLine(6), 6u + 2 + 2 + 2) << "a given surname as long as it is";
}

struct RoomCase {
    const char* name;
    std::string count;
    const char* surname;
    uint64_t listLength;
    const char8_t* notice;  // null: the batch fits
};

TEST(BatchRoomNotice, ACountThatCannotFitGetsTheNoticeWithTheLargestCountLeft)
{
    const uint64_t limit = LargestNameListLength;
    const uint64_t header = 16;
    const std::string fits = std::to_string((limit - header) / 10);
    const std::string oneMore = std::to_string((limit - header) / 10 + 1);
    const std::u8string largest = u8"姓名列表会太长啦，这次最多还能起 " +
                                  std::u8string(reinterpret_cast<const char8_t*>(fits.c_str())) + u8" 个姓名。";
    const RoomCase cases[] = {
        {"twenty names", "20", "", header, nullptr},
        {"exactly up to the limit", fits, "", header, nullptr},
        {"one name beyond", oneMore, "", header, largest.c_str()},
        {"the largest count", "2147483647", "", header, largest.c_str()},
        {"a count that saturates", "99999999999", "", header, largest.c_str()},
        {"a long surname counts in full", fits, "ABCDEFGH", header, nullptr /* replaced below */},
        {"a list already full", "1", "", limit, u8"姓名列表已经太长啦，请先清除列表。"},
        {"a wrong count is left to the count notice", "abc", "", limit, nullptr},
        {"zero", "0", "", limit, nullptr},
        {"a negative count makes no names", "-5", "", limit, nullptr},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedText notice = BatchRoomNotice(c.count.c_str(), c.surname, c.listLength);
        if (std::string(c.surname) == "ABCDEFGH") {
            ASSERT_NE(notice.get(), nullptr) << "14-byte lines need more room than 10-byte ones";
            continue;
        }
        if (!c.notice) {
            EXPECT_EQ(notice.get(), nullptr);
        } else {
            ASSERT_NE(notice.get(), nullptr);
            EXPECT_EQ(std::string(notice.get()), Gbk(c.notice));
        }
    }
}

TEST(ClearNameList, GivesExactlyTheHeaderLine)
{
    EXPECT_EQ(ClearNameList(), NameListHeader);
    EXPECT_EQ(std::string(ClearNameList()), Gbk(u8"姓名列表如下：\r\n"));
}

std::string ClipboardText()
{
    if (!OpenClipboard(nullptr)) return "<clipboard not opened>";
    std::string text = "<no CF_TEXT>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

TEST(CopyNameList, PutsTheListOnTheClipboardAndSaysSo)
{
    struct Case {
        const char* name;
        std::string list;
        bool absent;
    };
    const Case cases[] = {
        {"the initial list", Gbk(u8"姓名列表如下：\r\n"), false},
        {"names", Gbk(u8"姓名列表如下：\r\n张伟强\r\n欧阳秀秀\r\n"), false},
        {"an absent text", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FatalCapture capture;
        CopyNameList(c.absent ? nullptr : c.list.c_str());
        EXPECT_EQ(ClipboardText(), c.list);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_EQ(capture.boxes()[0].text, Gbk(u8"姓名列表已经复制到剪辑板。"));
        EXPECT_EQ(capture.boxes()[0].caption, Gbk(u8"提示"));
        EXPECT_EQ(capture.boxes()[0].style, unsigned(MB_ICONINFORMATION));
    }
}

// Something set directly on the clipboard, to see that a failed copy leaves it alone.
void PlaceOnClipboard(const std::string& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

TEST(CopyNameList, SaysTheCopyFailedWhileAnotherProgramHoldsTheClipboard)
{
    const std::string before = Gbk(u8"原来的文字");
    PlaceOnClipboard(before);
    FatalCapture capture;
    {
        ClipboardHolderProcess holder;
        ASSERT_TRUE(holder.holding());
        CopyNameList(Gbk(u8"姓名列表如下：\r\n张伟强\r\n").c_str());
    }
    EXPECT_EQ(ClipboardText(), before);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].text, Gbk(u8"复制失败：剪辑板正被其他程序使用，请稍后再试。"));
    EXPECT_EQ(capture.boxes()[0].caption, Gbk(u8"提示"));
    EXPECT_EQ(capture.boxes()[0].style, unsigned(MB_ICONWARNING));

    // Once the other program has let go, the copy goes through and says so.
    CopyNameList(NameListHeader);
    EXPECT_EQ(ClipboardText(), Gbk(u8"姓名列表如下：\r\n"));
    ASSERT_EQ(capture.boxes().size(), 2u);
    EXPECT_EQ(capture.boxes()[1].style, unsigned(MB_ICONINFORMATION));
}

int teardowns;
void CountTeardown() { ++teardowns; }
void SayTornDown()
{
    std::fputs("torn down\n", stderr);
    std::fflush(stderr);
}

TEST(ExitProgram, RunsTheExitCallbackAndEndsWithCodeZero)
{
    FatalCapture capture;
    teardowns = 0;
    RegisterExitCallback(&CountTeardown);
    try {
        ExitProgram();
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 0u);
    }
    EXPECT_EQ(teardowns, 1);
    EXPECT_TRUE(capture.boxes().empty());
}

TEST(ExitProgramDeathTest, EndsTheRealProcessWithCodeZeroAfterTearDown)
{
    EXPECT_EXIT(
        {
            RegisterExitCallback(&SayTornDown);
            ExitProgram();
        },
        testing::ExitedWithCode(0), "torn down");
}

}  // namespace
