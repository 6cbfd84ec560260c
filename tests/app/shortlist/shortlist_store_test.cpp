// The shortlist's store on real files in the roaming application data folder: changes through the
// file, two programs one after the other, a file that cannot be read kept aside and never
// overwritten, and a folder that cannot be written.
#include "app/shortlist/shortlist_store.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shortlist/shortlist_file.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/kept_names.h"
#include "support/notice_check.h"
#include "support/scratch_folder.h"
#include "support/system_paths.h"

namespace {

std::wstring Hex(const std::string& bytes)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// The other program: shortlist_keeper.exe beside this one, run to its end.
DWORD RunOtherProgram(const std::wstring& command, const std::string& name, const std::string& verse = {})
{
    const std::wstring program = ProgramFolder() + L"shortlist_keeper.exe";
    std::wstring line = L"\"" + program + L"\" " + command + L" " + Hex(name);
    if (!verse.empty()) line += L" " + Hex(verse);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 1000 + GetLastError();
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 999;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

class ShortlistStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = ShortlistPath();
        ASSERT_FALSE(path_.empty());
        folder_ = path_.substr(0, path_.find_last_of(L'\\'));
        Clean();
        LoadShortlist();
    }
    void TearDown() override { Clean(); }

    // The folder as on a machine the program never ran on: nothing of a test before.
    void Clean() const { RemoveShortlistFolder(folder_); }

    std::vector<std::string> NamesInFile() const
    {
        const std::optional<std::string> bytes = FileBytes(path_);
        if (!bytes) return {"(no file)"};
        const ShortlistReading reading = ReadShortlistBytes(*bytes);
        return reading.read() ? NamesOf(reading.names) : std::vector<std::string>{"(unreadable)"};
    }

    std::wstring path_;
    std::wstring folder_;
};

TEST_F(ShortlistStore, EachChangeIsInTheFileAtOnceAndANameIsKeptOnce)
{
    EXPECT_FALSE(FileBytes(path_)) << "no file before the first keep";
    KeepOutcome outcome = KeepNames({Kept(u8"张伟", u8"《诗》一"), Kept(u8"李白")});
    EXPECT_EQ(outcome.kept, 2);
    EXPECT_EQ(outcome.already, 0);
    EXPECT_EQ(FileBytes(path_).value_or(""), ShortlistBytes({Kept(u8"张伟", u8"《诗》一"), Kept(u8"李白")}));
    outcome = KeepNames({Kept(u8"李白", u8"《诗》二"), Kept(u8"王芳"), Kept(u8"王芳")});
    EXPECT_EQ(outcome.kept, 1);
    EXPECT_EQ(outcome.already, 2);
    EXPECT_EQ(NamesOf(KeptNames()), Spelled({u8"张伟", u8"李白", u8"王芳"}));
    EXPECT_EQ(KeptNames()[1].verse, "") << "a name kept again keeps what it had";
    EXPECT_EQ(NamesInFile(), NamesOf(KeptNames()));
    EXPECT_FALSE(ShortlistInMemoryOnly());
}

TEST_F(ShortlistStore, ARemovalComesBackWhereEachNameStood)
{
    KeepNames({Kept(u8"张伟"), Kept(u8"李白", u8"《静夜思》"), Kept(u8"王芳"), Kept(u8"赵云")});
    const std::vector<RemovedName> removed = RemoveNames({Gbk(u8"李白"), Gbk(u8"赵云"), Gbk(u8"不在")});
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].at, 1u);
    EXPECT_EQ(removed[1].at, 3u);
    EXPECT_EQ(NamesInFile(), Spelled({u8"张伟", u8"王芳"}));
    RestoreNames(removed);
    EXPECT_EQ(NamesInFile(), Spelled({u8"张伟", u8"李白", u8"王芳", u8"赵云"}));
    EXPECT_EQ(Utf8(KeptNames()[1].verse), Utf8(Gbk(u8"《静夜思》"))) << "its verse comes back with it";
}

// Two copies of the program open at once, each changing the file in turn: none loses the other's.
TEST_F(ShortlistStore, TwoProgramsOneAfterTheOtherLoseNothingOfEachOthers)
{
    ASSERT_EQ(RunOtherProgram(L"keep", Gbk(u8"张伟"), Gbk(u8"《诗经》甲")), 0u);
    // This one read the file before the other kept its name: its change goes onto the file as it is now.
    KeepNames({Kept(u8"李白")});
    EXPECT_EQ(NamesInFile(), Spelled({u8"张伟", u8"李白"}));
    EXPECT_EQ(Utf8(KeptNames()[0].verse), Utf8(Gbk(u8"《诗经》甲")));
    ASSERT_EQ(RunOtherProgram(L"remove", Gbk(u8"张伟")), 0u);
    ASSERT_EQ(RunOtherProgram(L"keep", Gbk(u8"王芳")), 0u);
    // The other's removal stands: 张伟 is not written back from this one's memory.
    KeepNames({Kept(u8"赵云")});
    EXPECT_EQ(NamesInFile(), Spelled({u8"李白", u8"王芳", u8"赵云"}));
    const std::vector<RemovedName> removed = RemoveNames({Gbk(u8"王芳")});
    ASSERT_EQ(RunOtherProgram(L"keep", Gbk(u8"孙权")), 0u);
    RestoreNames(removed);
    EXPECT_EQ(NamesInFile(), Spelled({u8"李白", u8"王芳", u8"赵云", u8"孙权"}));
}

TEST_F(ShortlistStore, AFileThatCannotBeReadIsMovedAsideNumberedAndNeverOverwritten)
{
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    const std::string first = "\xD5\xC5\xCE\xB0\r\n";  // GBK, not UTF-8
    const std::string second = "\xEF\xBB\xBF" + std::string(reinterpret_cast<const char*>(u8"张\r\n"));
    const std::string third = std::string(reinterpret_cast<const char*>(u8"张伟\t")) + std::string(1200, 'x');
    const std::wstring aside[] = {folder_ + L"\\shortlist.bad.txt", folder_ + L"\\shortlist.bad.2.txt",
                                  folder_ + L"\\shortlist.bad.3.txt"};
    int round = 0;
    for (const std::string& bytes : {first, second, third}) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WriteFileBytes(path_, bytes));
        FatalCapture capture;
        LoadShortlist();
        EXPECT_TRUE(KeptNames().empty()) << "it starts empty";
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_TRUE(IsWideNotice(capture.boxes()[0], MB_ICONWARNING,
                                 testing::AllOf(testing::HasSubstr(L"“" + path_ + L"”"),
                                                testing::HasSubstr(L"“" + aside[round] + L"”"))));
        EXPECT_EQ(FileBytes(aside[round]).value_or("(none)"), bytes);
        EXPECT_FALSE(FileBytes(path_)) << "moved, not copied";
        ++round;
    }
    // Every one kept as it was; the next keep writes a new file beside them.
    KeepNames({Kept(u8"李白")});
    EXPECT_EQ(FileBytes(aside[0]).value_or(""), first);
    EXPECT_EQ(FileBytes(aside[1]).value_or(""), second);
    EXPECT_EQ(FileBytes(aside[2]).value_or(""), third);
    EXPECT_EQ(NamesInFile(), Spelled({u8"李白"}));
}

TEST_F(ShortlistStore, AFileMadeBadWhileTheProgramRunsIsKeptAsideAndItsNamesGoOn)
{
    KeepNames({Kept(u8"张伟")});
    ASSERT_TRUE(WriteFileBytes(path_, "\xFF\xFE"));
    FatalCapture capture;
    KeepNames({Kept(u8"李白")});
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(FileBytes(folder_ + L"\\shortlist.bad.txt").value_or(""), "\xFF\xFE");
    EXPECT_EQ(NamesInFile(), Spelled({u8"张伟", u8"李白"}));
}

TEST_F(ShortlistStore, AFolderThatCannotBeWrittenKeepsTheShortlistInMemoryWithOneNotice)
{
    // A file where the folder would be: the folder cannot be made, nothing can be written in it.
    ASSERT_TRUE(WriteFileBytes(folder_, "not a folder"));
    FatalCapture capture;
    KeepNames({Kept(u8"张伟", u8"《诗》")});
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_TRUE(IsWideNotice(capture.boxes()[0], MB_ICONWARNING, testing::HasSubstr(L"“" + path_ + L"”")));
    EXPECT_TRUE(ShortlistInMemoryOnly());
    KeepNames({Kept(u8"李白")});
    const std::vector<RemovedName> removed = RemoveNames({Gbk(u8"张伟")});
    RestoreNames(removed);
    EXPECT_EQ(capture.boxes().size(), 1u) << "said once";
    EXPECT_EQ(NamesOf(KeptNames()), Spelled({u8"张伟", u8"李白"})) << "nothing lost while the program runs";
    EXPECT_EQ(FileBytes(folder_).value_or(""), "not a folder");
    // Once it can be written, the next change writes what the memory holds.
    ASSERT_TRUE(DeleteFileW(folder_.c_str()));
    KeepNames({Kept(u8"王芳")});
    EXPECT_FALSE(ShortlistInMemoryOnly());
    EXPECT_EQ(NamesInFile(), Spelled({u8"张伟", u8"李白", u8"王芳"}));
}

}  // namespace
