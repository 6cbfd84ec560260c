// The resources of the built tovira.exe: the version block, icon group 129 and the panel's page.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/gbk.h"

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
        char* value = nullptr;
        std::string path = std::string("\\StringFileInfo\\080403a8\\") + s.key;
        ASSERT_TRUE(VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(std::string(value), Gbk(s.value));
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
    EXPECT_NE(page.find("charset=\"utf-8\""), std::string::npos);
    for (const char* remote : {"http:", "https:", "//"}) {
        SCOPED_TRACE(remote);
        EXPECT_EQ(page.find(remote), std::string::npos) << "the page loads nothing from elsewhere";
    }
}

}  // namespace
