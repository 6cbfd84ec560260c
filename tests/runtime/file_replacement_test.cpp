// ReplaceFileContents on real files in a folder of the test's own: new files, overwrites, and
// failures that must leave the old file whole and no temporary file behind.
#include "runtime/file_replacement.h"

#include <windows.h>

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/holder_process.h"

namespace {

const std::wstring ListName = L"姓名列表.txt";
const std::string OldBytes("\xEF\xBB\xBFold list, longer than the new one\r\n\0end", 42);

std::optional<std::string> BytesOf(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_EQ(written, bytes.size());
}

// Every name in folder, folders included.
std::set<std::wstring> NamesIn(const std::wstring& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

class FileReplacementTest : public testing::Test {
protected:
    void SetUp() override
    {
        static int made = 0;
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"tovira-file-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                  std::to_wstring(++made);
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    }
    void TearDown() override
    {
        for (const std::wstring& name : NamesIn(folder_)) {
            SetFileAttributesW(In(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileW(In(name).c_str())) RemoveDirectoryW(In(name).c_str());
        }
        RemoveDirectoryW(folder_.c_str());
    }

    std::wstring In(const std::wstring& name) const { return folder_ + L"\\" + name; }

    std::wstring folder_;
};

TEST_F(FileReplacementTest, ANewFileHoldsTheBytesAndNothingElseIsLeft)
{
    const std::string bytes("\xEF\xBB\xBF\xD0\xD5\r\n\0\xFF", 9);
    EXPECT_EQ(ReplaceFileContents(In(ListName), bytes), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(BytesOf(In(ListName)), bytes);
    EXPECT_EQ(NamesIn(folder_), std::set<std::wstring>{ListName});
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
        WriteBytes(In(ListName), OldBytes);
        EXPECT_EQ(ReplaceFileContents(In(ListName), c.bytes), static_cast<DWORD>(ERROR_SUCCESS));
        EXPECT_EQ(BytesOf(In(ListName)), c.bytes);
        EXPECT_EQ(NamesIn(folder_), std::set<std::wstring>{ListName});
    }
}

// Windows refuses to rename over a file another process has open without sharing it.
TEST_F(FileReplacementTest, ATargetHeldOpenByAnotherProcessKeepsItsBytes)
{
    WriteBytes(In(ListName), OldBytes);
    DWORD error = ERROR_SUCCESS;
    {
        HolderProcess holder(L"file_holder.exe", In(ListName));
        ASSERT_TRUE(holder.holding());
        error = ReplaceFileContents(In(ListName), "new");
    }
    EXPECT_NE(error, static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(BytesOf(In(ListName)), OldBytes);
    EXPECT_EQ(NamesIn(folder_), std::set<std::wstring>{ListName});
}

TEST_F(FileReplacementTest, AFailedReplacementLeavesTheFolderAsItWas)
{
    ASSERT_TRUE(CreateDirectoryW(In(L"folder").c_str(), nullptr));
    WriteBytes(In(L"read-only.txt"), OldBytes);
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
    const std::set<std::wstring> before = NamesIn(folder_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(ReplaceFileContents(c.path, "new"), static_cast<DWORD>(ERROR_SUCCESS));
        EXPECT_EQ(NamesIn(folder_), before);
        EXPECT_EQ(BytesOf(In(L"read-only.txt")), OldBytes);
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
    const std::optional<std::string> old = BytesOf(folder + L"\\" + ListName);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(ReplaceFileContents(folder + L"\\" + ListName, "new"), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(NamesIn(folder), before);
    EXPECT_EQ(BytesOf(folder + L"\\" + ListName), old);
}

}  // namespace
