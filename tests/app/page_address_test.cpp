// The panel's page address made from the program's path: the res: form's percent-encoding,
// Chinese characters kept whole (even one whose second byte is a backslash).
#include "app/page_address.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "support/gbk.h"

namespace {

TEST(PageAddress, IsThePercentEncodedPathOfTheModuleAndThePageName)
{
    struct Case {
        std::string path;
        std::string address;
    };
    const Case cases[] = {
        {"C:\\tovira.exe", "res://C:%5Ctovira.exe/Hello.htm"},
        {"C:\\Users\\me\\Downloads\\tovira (1).exe", "res://C:%5CUsers%5Cme%5CDownloads%5Ctovira%20(1).exe/Hello.htm"},
        {Gbk(u8"D:\\起名 工具\\专业起名.exe"), Gbk(u8"res://D:%5C起名%20工具%5C专业起名.exe/Hello.htm")},
        {"C:\\100%\\#1\\a.exe", "res://C:%5C100%25%5C%231%5Ca.exe/Hello.htm"},
        // 0x81 0x5C is one character: its second byte is no path separator.
        {"C:\\\x81\x5C\\a.exe", "res://C:%5C\x81\x5C%5Ca.exe/Hello.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.path));
        EXPECT_EQ(PageAddressIn(c.path), c.address);
    }
}

TEST(PageAddress, OfTheProgramNamesTheRunningFile)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    EXPECT_EQ(ProgramPageAddress(), PageAddressIn(path));
}

}  // namespace
