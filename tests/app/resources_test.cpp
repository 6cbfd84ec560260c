// The resources of the built tovira.exe: the version block, icon group 129, the panel's page and
// the application manifest.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

// Set by the build: where tovira.exe lies, as Wine names the path.
const char programPath[] = TOVIRA_EXE;

std::vector<char> VersionBlock()
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(programPath, &ignored);
    std::vector<char> block(size);
    if (size) GetFileVersionInfoA(programPath, 0, size, block.data());
    return block;
}

struct VersionString {
    const char* key;
    const char8_t* value;
};

TEST(ProgramResources, TheVersionBlockNamesTheToolAndItsVersion)
{
    std::vector<char> block = VersionBlock();
    ASSERT_FALSE(block.empty()) << programPath;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    EXPECT_EQ(translation[0], 0x0804);  // Chinese (Simplified)
    EXPECT_EQ(translation[1], 936);

    static const VersionString strings[] = {
        {"FileDescription", u8"专业起名工具"}, {"FileVersion", u8"1.0.0.0"},       {"ProductName", u8"Tovira"},
        {"ProductVersion", u8"1.0.0.0"},       {"OriginalFilename", u8"tovira.exe"}, {"InternalName", u8"tovira"},
        {"CompanyName", u8"Tovira"},           {"LegalCopyright", u8"版权所有 (C) 2026 Tovira"},
    };
    for (const VersionString& s : strings) {
        SCOPED_TRACE(s.key);
        // The strings are UTF-16 in the block; the W form reads them whatever the system's code page.
        wchar_t* value = nullptr;
        const std::wstring path = L"\\StringFileInfo\\080403a8\\" + WideOfGbk(s.key);
        ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(GbkOfWide(value), Gbk(s.value));
    }
}

class ProgramImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = LoadLibraryExA(programPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(image, nullptr) << programPath;
    }
    void TearDown() override { FreeLibrary(image); }

    std::string Resource(LPCSTR name, LPCSTR type) const
    {
        HRSRC found = FindResourceA(image, name, type);
        if (!found) return {};
        auto bytes = static_cast<const char*>(LockResource(LoadResource(image, found)));
        return std::string(bytes, SizeofResource(image, found));
    }

    HMODULE image = nullptr;
};

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ProgramImage, IconGroup129HoldsA32And16PixelImageOf32Bits)
{
    std::string group = Resource(MAKEINTRESOURCEA(129), RT_GROUP_ICON);
    ASSERT_GE(group.size(), 6u);
    WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
    static const int sizes[] = {32, 16};
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(sizes[i]);
        const auto& entry = reinterpret_cast<const IconGroupEntry*>(group.data() + 6)[i];
        EXPECT_EQ(entry.width, sizes[i]);
        EXPECT_EQ(entry.height, sizes[i]);
        EXPECT_EQ(entry.bitCount, 32);
        std::string image = Resource(MAKEINTRESOURCEA(entry.id), RT_ICON);
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
        EXPECT_EQ(header.biWidth, sizes[i]);
        EXPECT_EQ(header.biHeight, 2 * sizes[i]);  // the colour rows and the mask rows
        EXPECT_EQ(header.biBitCount, 32);
    }
    EXPECT_NE(LoadIconA(image, MAKEINTRESOURCEA(129)), nullptr);
}

TEST_F(ProgramImage, ThePanelsPageIsShippedAndNeedsNoNetwork)
{
    // The name is found whatever its case, as the res: address spells it.
    std::string page = Resource("Hello.htm", MAKEINTRESOURCEA(23));
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page, Resource("HELLO.HTM", RT_HTML));
    EXPECT_NE(page.find("<html"), std::string::npos);
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"专业起名工具")), std::string::npos);
    // Where the two name options are.
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"“显示拼音”“名单不重复”在窗口菜单里")), std::string::npos);
    // And the source of the names.
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"窗口菜单里的“名字出处”")), std::string::npos);
    EXPECT_NE(page.find("charset=\"utf-8\""), std::string::npos);
    for (const char* remote : {"http:", "https:", "//"}) {
        SCOPED_TRACE(remote);
        EXPECT_EQ(page.find(remote), std::string::npos) << "the page loads nothing from elsewhere";
    }
}

// The manifest's elements, each written as one piece (attributes in this order).
TEST_F(ProgramImage, TheManifestAsksForVisualStylesScalingAndNoElevation)
{
    const std::string manifest = Resource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_FALSE(manifest.empty()) << "no resource 1 of type 24";
    static const char* const elements[] = {
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">",
        "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // Windows 7
        "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // Windows 8
        "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // Windows 8.1
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // Windows 10 and 11
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "processorArchitecture=\"x86\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"",
        "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">false</dpiAware>",
        "<gdiScaling xmlns=\"http://schemas.microsoft.com/SMI/2017/WindowsSettings\">true</gdiScaling>",
    };
    for (const char* element : elements) {
        SCOPED_TRACE(element);
        EXPECT_NE(manifest.find(element), std::string::npos);
    }
    // Its locale-name form exists only on Windows 11; elsewhere the process could fall back to
    // UTF-8, and every GBK text would break.
    EXPECT_EQ(manifest.find("<activeCodePage"), std::string::npos);
    EXPECT_EQ(manifest.find("dpiAwareness"), std::string::npos) << "it would override dpiAware";
    // The loader finds it in its neutral language.
    EXPECT_NE(FindResourceExA(image, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)),
              nullptr);
}

// This test program links the same resources: its buttons and edit boxes are then those of
// Common Controls 6 (the ones with the system's visual style), not user32's.
TEST(ProgramManifest, GivesTheControlsOfCommonControls6)
{
    for (const char* windowClass : {"Button", "Edit"}) {
        SCOPED_TRACE(windowClass);
        HWND control = CreateWindowExA(0, windowClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(control, nullptr);
        // The module whose code the class's window procedure is.
        HMODULE module = nullptr;
        ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                       reinterpret_cast<LPCWSTR>(GetClassLongPtrW(control, GCLP_WNDPROC)), &module));
        char path[MAX_PATH] = {};
        GetModuleFileNameA(module, path, MAX_PATH);
        CharLowerA(path);
        // The side-by-side assembly of version 6 (Wine's copy answers DllGetVersion with 5.80,
        // so its folder tells, as on Windows: winsxs\x86_microsoft.windows.common-controls_…_6.0.…).
        const std::string file = path;
        EXPECT_NE(file.find("\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos)
            << file;
        EXPECT_EQ(file.substr(file.find_last_of('\\') + 1), "comctl32.dll");
        DestroyWindow(control);
    }
}

}  // namespace
