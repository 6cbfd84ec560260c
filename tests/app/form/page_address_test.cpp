// The panel's page address made from the program's path in UTF-16: the res: form's percent-encoding
// of what a URL may not hold, letters beyond ASCII kept themselves (é, 中, and characters that no
// ANSI code page of the system has).
#include "app/form/page_address.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "support/system_paths.h"
#include "support/window_texts.h"

namespace {

TEST(PageAddress, IsThePercentEncodedPathOfTheModuleAndThePageName)
{
    struct Case {
        const char* what;
        std::wstring path;
        std::wstring address;
    };
    const Case cases[] = {
        {"plain", L"C:\\tovira.exe", L"res://C:%5Ctovira.exe/Hello.htm"},
        {"blanks and brackets", L"C:\\Users\\me\\Downloads\\tovira (1).exe",
         L"res://C:%5CUsers%5Cme%5CDownloads%5Ctovira%20(1).exe/Hello.htm"},
        {"Chinese", L"D:\\\u8D77\u540D \u5DE5\u5177\\\u4E13\u4E1A.exe",
         L"res://D:%5C\u8D77\u540D%20\u5DE5\u5177%5C\u4E13\u4E1A.exe/Hello.htm"},
        {"a folder with e acute", L"C:\\Caf\u00E9\\tovira.exe", L"res://C:%5CCaf\u00E9%5Ctovira.exe/Hello.htm"},
        {"a folder with zhong", L"C:\\\u4E2D\\tovira.exe", L"res://C:%5C\u4E2D%5Ctovira.exe/Hello.htm"},
        {"Hangul and a character beyond the BMP", L"C:\\\uD55C\U00020000\\a.exe",
         L"res://C:%5C\uD55C\U00020000%5Ca.exe/Hello.htm"},
        {"what a URL reserves", L"C:\\100%\\#1\\a?b\\x{y}^`|\"<>.exe",
         L"res://C:%5C100%25%5C%231%5Ca%3Fb%5Cx%7By%7D%5E%60%7C%22%3C%3E.exe/Hello.htm"},
        {"what it allows", L"C:\\a;b=c&d'e!f$g+h,i@j~k[l].exe", L"res://C:%5Ca;b=c&d'e!f$g+h,i@j~k[l].exe/Hello.htm"},
        {"a control character", L"C:\\a\tb.exe", L"res://C:%5Ca%09b.exe/Hello.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(PageAddressIn(c.path) == c.address) << GbkOfWide(PageAddressIn(c.path));
    }
}

TEST(PageAddress, OfTheProgramNamesTheRunningFile)
{
    EXPECT_TRUE(ProgramPageAddress() == PageAddressIn(ModulePath(nullptr)));
}

}  // namespace
