// Copies of the built program started as their own processes: a planted atl.dll beside the
// program is never loaded, and a renamed copy or one in a folder with spaces, Chinese or accented
// letters, or letters no code page of the system has, still names its own file in the browser
// panel's address (run under code page 936 and again under 1252).
#include <windows.h>

#include <cwctype>
#include <string>

#include <gtest/gtest.h>

#include "support/program_copy.h"
#include "support/window_texts.h"

namespace {

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

// A folder name no other run of this program uses.
std::wstring UniqueFolder(const std::wstring& name)
{
    static int made = 0;
    return name + L"." + std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(++made);
}

// The address's escapes are of ASCII characters only: each %XX is one UTF-16 unit.
std::wstring PercentDecoded(const std::wstring& text)
{
    std::wstring decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 2 < text.size() && iswxdigit(text[i + 1]) && iswxdigit(text[i + 2])) {
            decoded += static_cast<wchar_t>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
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
    ProgramCopy copy(UniqueFolder(L"tovira-planted"), L"tovira.exe", {Widened(PLANTED_ATL)});
    const std::wstring planted = copy.folder() + L"atl.dll";
    const std::wstring marker = copy.folder() + L"planted-atl-loaded";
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
    HMODULE loaded = LoadLibraryW(planted.c_str());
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
        {u8"Café", u8"tovira.exe"},  // é: outside code page 936's single bytes, a GBK character
        {u8"中", u8"tovira.exe"},    // outside code page 1252
        {u8"한글 😀", u8"tovira.exe"},  // outside every ANSI code page of a Chinese or Western system
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(reinterpret_cast<const char*>(c.folder));
        auto utf8 = [](const char8_t* text) { return Widened(reinterpret_cast<const char*>(text)); };
        ProgramCopy copy(UniqueFolder(utf8(c.folder)), utf8(c.name));
        ASSERT_TRUE(FileExists(copy.path()));
        HWND main = copy.Start();
        ASSERT_NE(main, nullptr) << "the program did not come up";
        HWND panel = FindWindowExA(main, nullptr, "AtlAxWin", nullptr);
        ASSERT_NE(panel, nullptr);
        const std::wstring address = WideTextOf(panel);
        SCOPED_TRACE(GbkOfWide(address));
        const std::wstring scheme = L"res://", page = L"/Hello.htm";
        ASSERT_GT(address.size(), scheme.size() + page.size());
        EXPECT_EQ(address.substr(0, scheme.size()), scheme);
        EXPECT_EQ(address.substr(address.size() - page.size()), page);
        const std::wstring file = address.substr(scheme.size(), address.size() - scheme.size() - page.size());
        EXPECT_EQ(file.find(L'\\'), std::wstring::npos) << "a backslash in the address is written %5C";
        EXPECT_EQ(file.find(L' '), std::wstring::npos) << "a space in the address is written %20";
        EXPECT_EQ(lstrcmpiW(PercentDecoded(file).c_str(), copy.path().c_str()), 0) << GbkOfWide(copy.path());
        EXPECT_EQ(copy.Close(), 0);
    }
}

}  // namespace
