// Copies of the built program started as their own processes: a planted atl.dll beside the
// program is never loaded, and a renamed copy or one in a folder with spaces and Chinese
// characters still names its own file in the browser panel's address.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "program_copy.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

// A folder name no other run of this program uses.
std::string UniqueFolder(const std::string& name)
{
    static int made = 0;
    return name + "." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(++made);
}

std::string PercentDecoded(const std::string& text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

TEST(ProgramCopy, APlantedAtlBesideTheProgramIsNeverLoaded)
{
    if (UnderWine()) {
        // Wine takes its built-in atl.dll whatever the search order says, unless asked for the
        // native one first, as Windows always does.
        char overrides[256] = {};
        GetEnvironmentVariableA("WINEDLLOVERRIDES", overrides, sizeof overrides);
        ASSERT_NE(std::string(overrides).find("atl=n,b"), std::string::npos) << "run with WINEDLLOVERRIDES=atl=n,b";
    }
    ProgramCopy copy(UniqueFolder("tovira-planted"), "tovira.exe", {PLANTED_ATL});
    const std::string planted = copy.folder() + "atl.dll";
    const std::string marker = copy.folder() + "planted-atl-loaded";
    ASSERT_TRUE(FileExists(planted));

    HWND main = copy.Start();
    ASSERT_NE(main, nullptr) << "the program did not come up";
    EXPECT_FALSE(FileExists(marker)) << "the atl.dll beside the program was loaded";
    // The system's atl.dll was loaded instead: its AtlAxWinInit made the host class.
    HWND panel = FindWindowExA(main, nullptr, "AtlAxWin", nullptr);
    EXPECT_NE(panel, nullptr);
    EXPECT_EQ(copy.Close(), 0);
    EXPECT_FALSE(FileExists(marker));

    // The planted library does leave its mark when it is loaded, so its absence above means something.
    HMODULE loaded = LoadLibraryA(planted.c_str());
    ASSERT_NE(loaded, nullptr);
    FreeLibrary(loaded);
    EXPECT_TRUE(FileExists(marker));
}

TEST(ProgramCopy, ARenamedCopyNamesItsOwnFileInThePanelsAddress)
{
    struct Case {
        const char8_t* folder;
        const char8_t* name;
    };
    static const Case cases[] = {
        {u8"tovira-renamed", u8"tovira (1).exe"},
        {u8"起名 工具", u8"tovira.exe"},
        {u8"专业起名", u8"起名工具 (2).exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(reinterpret_cast<const char*>(c.name));
        ProgramCopy copy(UniqueFolder(Gbk(c.folder)), Gbk(c.name));
        ASSERT_TRUE(FileExists(copy.path()));
        HWND main = copy.Start();
        ASSERT_NE(main, nullptr) << "the program did not come up";
        HWND panel = FindWindowExA(main, nullptr, "AtlAxWin", nullptr);
        ASSERT_NE(panel, nullptr);
        const std::string address = WindowTextOf(panel);
        SCOPED_TRACE(Utf8(address));
        const std::string scheme = "res://", page = "/Hello.htm";
        ASSERT_GT(address.size(), scheme.size() + page.size());
        EXPECT_EQ(address.substr(0, scheme.size()), scheme);
        EXPECT_EQ(address.substr(address.size() - page.size()), page);
        const std::string file = address.substr(scheme.size(), address.size() - scheme.size() - page.size());
        EXPECT_EQ(file.find('\\'), std::string::npos) << "a backslash in the address is written %5C";
        EXPECT_EQ(file.find(' '), std::string::npos) << "a space in the address is written %20";
        EXPECT_EQ(lstrcmpiA(PercentDecoded(file).c_str(), copy.path().c_str()), 0) << Utf8(copy.path());
        EXPECT_EQ(copy.Close(), 0);
    }
}

}  // namespace
