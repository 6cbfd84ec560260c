// ReplaceFileContents on real files in a folder of the test's own: new files, overwrites, and
// failures that must leave the old file whole and no temporary file behind.
#include "runtime/system/file_replacement.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/holder_process.h"
#include "support/scratch_folder.h"

namespace {

const std::wstring ListName = L"姓名列表.txt";
const std::string OldBytes("\xEF\xBB\xBFold list, longer than the new one\r\n\0end", 42);

class FileReplacementTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

    std::wstring In(const std::wstring& name) const { return folder_.In(name); }
    std::set<std::wstring> Names() const { return folder_.Names(); }

    ScratchFolder folder_;
};

TEST_F(FileReplacementTest, ANewFileHoldsTheBytesAndNothingElseIsLeft)
{
    const std::string bytes("\xEF\xBB\xBF\xD0\xD5\r\n\0\xFF", 9);
    EXPECT_EQ(ReplaceFileContents(In(ListName), bytes), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(FileBytes(In(ListName)), bytes);
    EXPECT_EQ(Names(), std::set<std::wstring>{ListName});
}

TEST_F(FileReplacementTest, AnExistingFileIsReplacedWhole)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"shorter", "new"},
        {"empty", ""},
        {"several megabytes", std::string(5 << 20, 'x') + "end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileBytes(In(ListName), OldBytes));
        EXPECT_EQ(ReplaceFileContents(In(ListName), c.bytes), static_cast<DWORD>(ERROR_SUCCESS));
        EXPECT_EQ(FileBytes(In(ListName)), c.bytes);
        EXPECT_EQ(Names(), std::set<std::wstring>{ListName});
    }
}

// Windows refuses to rename over a file another process has open without sharing it.
TEST_F(FileReplacementTest, ATargetHeldOpenByAnotherProcessKeepsItsBytes)
{
    ASSERT_TRUE(WriteFileBytes(In(ListName), OldBytes));
    DWORD error = ERROR_SUCCESS;
    {
        HolderProcess holder(L"file_holder.exe", In(ListName));
        ASSERT_TRUE(holder.holding());
        error = ReplaceFileContents(In(ListName), "new");
    }
    EXPECT_NE(error, static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(FileBytes(In(ListName)), OldBytes);
    EXPECT_EQ(Names(), std::set<std::wstring>{ListName});
}

TEST_F(FileReplacementTest, AFailedReplacementLeavesTheFolderAsItWas)
{
    ASSERT_TRUE(CreateDirectoryW(In(L"folder").c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(In(L"read-only.txt"), OldBytes));
    SetFileAttributesW(In(L"read-only.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    struct Case {
        const char* what;
        std::wstring path;
    };
    const Case cases[] = {
        {"a path longer than MAX_PATH", In(std::wstring(MAX_PATH, L'x') + L".txt")},
        {"a folder that does not exist", In(L"missing\\" + ListName)},
        {"a target that is a folder", In(L"folder")},
        {"a read-only target", In(L"read-only.txt")},
    };
    const std::set<std::wstring> before = Names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(ReplaceFileContents(c.path, "new"), static_cast<DWORD>(ERROR_SUCCESS));
        EXPECT_EQ(Names(), before);
        EXPECT_EQ(FileBytes(In(L"read-only.txt")), OldBytes);
    }
}

// The deepest folder Windows makes without the long form is 247 characters (CreateDirectoryW
// leaves room for an 8.3 name); a name of 5 beside it fits MAX_PATH, the temporary file's does not.
TEST_F(FileReplacementTest, AFileThatFitsInAFolderOfTheDeepestLengthIsWritten)
{
    constexpr size_t DeepestFolder = 247;
    std::vector<std::wstring> folders;
    std::wstring deep = folder_.path();
    ASSERT_LT(deep.size(), DeepestFolder - 2) << "the temporary folder is too deep for the test";
    while (deep.size() < DeepestFolder) {
        deep += L"\\" + std::wstring(std::min<size_t>(100, DeepestFolder - deep.size() - 1), L'd');
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr)) << GetLastError();
        folders.push_back(deep);
    }
    ASSERT_EQ(deep.size(), DeepestFolder);
    const std::wstring target = deep + L"\\a.txt";
    ASSERT_LT(target.size(), static_cast<size_t>(MAX_PATH));
    ASSERT_GE(deep.size() + 1 + std::wstring(L"~tv00000.tmp").size(), static_cast<size_t>(MAX_PATH));
    for (const std::string& bytes : {std::string("new"), std::string("newer, over the old")}) {
        EXPECT_EQ(ReplaceFileContents(target, bytes), static_cast<DWORD>(ERROR_SUCCESS));
        EXPECT_EQ(FileBytes(target), bytes);
        EXPECT_EQ(NamesIn(deep), std::set<std::wstring>{L"a.txt"});
    }
    DeleteFileW(target.c_str());
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) RemoveDirectoryW(folder->c_str());
}

// Windows takes a path of MAX_PATH or more only in the "\\?\" form (Wine takes it as it is): a
// target whose temporary file beside it would pass the limit is handed over in that form, full
// and with backslashes only, since the form turns off the system's own clean-up of a path.
TEST(PathForFileCallsTest, ATargetWhoseTemporaryFilePassesMaxPathTakesTheLongForm)
{
    const std::wstring folder247 = L"C:\\" + std::wstring(244, L'd');  // 247 characters
    const std::wstring share247 = L"\\\\server\\share\\" + std::wstring(232, L'd');
    struct Case {
        const char* what;
        std::wstring path;
        std::wstring expected;
    };
    const Case cases[] = {
        {"a short path, as given", L"C:\\lists\\a.txt", L"C:\\lists\\a.txt"},
        {"a folder whose temporary file just fits", L"C:\\" + std::wstring(243, L'd') + L"\\a.txt",
         L"C:\\" + std::wstring(243, L'd') + L"\\a.txt"},
        {"a folder of 247 characters", folder247 + L"\\a.txt", L"\\\\?\\" + folder247 + L"\\a.txt"},
        {"forward slashes and a step back", L"C:/" + std::wstring(244, L'd') + L"/x/../a.txt",
         L"\\\\?\\" + folder247 + L"\\a.txt"},
        {"a share", share247 + L"\\a.txt", L"\\\\?\\UNC\\server\\share\\" + std::wstring(232, L'd') + L"\\a.txt"},
        {"the long form already", L"\\\\?\\" + folder247 + L"\\a.txt", L"\\\\?\\" + folder247 + L"\\a.txt"},
    };
    ASSERT_EQ(share247.size(), 247u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PathForFileCalls(c.path), c.expected);
    }
}

// The folder is made unwritable outside Wine before the test (tests/runtime/read_only_folder.sh),
// holding one list with the old bytes.
TEST(FileReplacementReadOnlyFolderTest, ASaveIntoAReadOnlyFolderChangesNothing)
{
    const std::wstring folder = L"" READ_ONLY_FOLDER;
    const std::wstring probe = folder + L"\\probe.txt";
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        DeleteFileW(probe.c_str());
        GTEST_SKIP() << "the folder could not be made read-only for this user";
    }
    const std::set<std::wstring> before = NamesIn(folder);
    ASSERT_EQ(before, std::set<std::wstring>{ListName});
    const std::optional<std::string> old = FileBytes(folder + L"\\" + ListName);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(ReplaceFileContents(folder + L"\\" + ListName, "new"), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(NamesIn(folder), before);
    EXPECT_EQ(FileBytes(folder + L"\\" + ListName), old);
}

}  // namespace
