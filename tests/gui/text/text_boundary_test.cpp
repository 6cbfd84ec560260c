// The text boundary on real windows: texts go in and come out in UTF-16 and read back as the same
// GBK whatever the system's code page; a text with characters that have no GBK form is refused
// naming the first, written with "?", or read without its lines that hold one.
#include "gui/text/text_boundary.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "support/framework_fixture.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

class TextBoundaryTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        main = CreatePlainWindow();
        ASSERT_NE(main, nullptr);
        edit = CreateWindowWithText(0, "Edit", "", WS_CHILD | ES_MULTILINE, 0, 0, 200, 100, main, nullptr,
                                    GetModuleHandleW(nullptr));
        ASSERT_NE(edit, nullptr);
        SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    }
    void TearDown() override
    {
        DestroyWindow(main);
        FrameworkTest::TearDown();
    }

    HWND main = nullptr;
    HWND edit = nullptr;
};

struct Spelled {
    const char* what;
    const char8_t* utf8;
    std::wstring wide;
};

const Spelled kTexts[] = {
    {"ASCII", u8"Tovira 20", L"Tovira 20"},
    {"the title", u8"Tovira --  专业起名工具", L"Tovira --  \u4E13\u4E1A\u8D77\u540D\u5DE5\u5177"},
    {"a name and its reading", u8"欧阳伟强\tōuyáng wěiqiáng", L"\u6B27\u9633\u4F1F\u5F3A\t\u014Duy\u00E1ng w\u011Biqi\u00E1ng"},
    {"lines", u8"姓名列表如下：\r\n张伟\r\n", L"\u59D3\u540D\u5217\u8868\u5982\u4E0B\uFF1A\r\n\u5F20\u4F1F\r\n"},
};

TEST_F(TextBoundaryTest, TextsGoInAsUtf16AndComeBackAsTheSameGbk)
{
    HWND label = CreateWindowWithText(0, "Static", "", WS_CHILD, 0, 0, 100, 20, main, nullptr, GetModuleHandleW(nullptr));
    ASSERT_NE(label, nullptr);
    // Not the plain window: an ANSI window keeps its text in the system's code page whatever call
    // set it (under 1252 the Chinese is lost), which is why the program's windows are Unicode.
    for (HWND window : {edit, label}) {
        SCOPED_TRACE(ClassNameOf(window));
        for (const Spelled& t : kTexts) {
            SCOPED_TRACE(t.what);
            SetWindowGbkText(window, Gbk(t.utf8).c_str());
            EXPECT_TRUE(WideTextOf(window) == t.wide);
            EXPECT_TRUE(WindowWideText(window) == t.wide);
            EXPECT_EQ(WindowTextUnits(window), static_cast<int32_t>(t.wide.size()));
            OwnedText back(WindowGbkText(window));
            EXPECT_EQ(Utf8(back.c_str()), Utf8(Gbk(t.utf8)));
        }
    }
    SetWindowGbkText(edit, nullptr);
    EXPECT_EQ(WindowGbkText(edit), nullptr) << "an empty text is null";
}

TEST_F(TextBoundaryTest, AWindowIsCreatedWithItsCaptionInUtf16)
{
    HWND button = CreateWindowWithText(0, "Button", Gbk(u8"生成姓名").c_str(), WS_CHILD, 0, 0, 60, 24, main, nullptr,
                                       GetModuleHandleW(nullptr));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsWindowUnicode(button));
    EXPECT_TRUE(WideTextOf(button) == L"\u751F\u6210\u59D3\u540D");
    HWND panel = CreateWindowWithWideText(0, "Static", L"res://C:%5C\uD55C/Hello.htm", WS_CHILD, 0, 0, 60, 24, main,
                                          nullptr, GetModuleHandleW(nullptr));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WideTextOf(panel) == L"res://C:%5C\uD55C/Hello.htm");
}

TEST_F(TextBoundaryTest, ATextToUseAsGbkIsRefusedAtItsFirstCharacterWithoutAGbkForm)
{
    struct Case {
        const char* what;
        std::wstring typed;
        std::wstring unmapped;  // empty: read whole
    };
    const Case cases[] = {
        {"a surname", L"\u6B27\u9633", L""},
        {"empty", L"", L""},
        {"extension B after a GBK character", L"\u6B27\U00020000", L"\U00020000"},
        {"an emoji", L"\U0001F600\u6B27", L"\U0001F600"},
        {"Hangul, the first of two", L"\uD55C\uAE00", L"\uD55C"},
        {"a lone surrogate", L"a\xD800", L"\xD800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowTextW(edit, c.typed.c_str());
        const GbkReading reading = ReadWindowAsGbk(edit);
        EXPECT_EQ(reading.Refused(), !c.unmapped.empty());
        EXPECT_TRUE(reading.unmapped == c.unmapped);
        if (c.unmapped.empty())
            EXPECT_EQ(GbkOfWide(c.typed), reading.text.get() ? reading.text.c_str() : "");
        else
            EXPECT_EQ(reading.text.get(), nullptr);
    }
}

TEST_F(TextBoundaryTest, TheLinesThatHoldACharacterWithoutAGbkFormAreLeftOut)
{
    struct Case {
        const char* what;
        std::wstring shown;
        std::string read;
    };
    const Case cases[] = {
        {"every line GBK", L"\u5F20\u4F1F\r\n\u6B27\u9633\r\n", Gbk(u8"张伟\r\n欧阳\r\n")},
        {"one line with an emoji", L"\u5F20\u4F1F\r\n\u5F20\U0001F600\r\n\u6B27\u9633\r\n", Gbk(u8"张伟\r\n欧阳\r\n")},
        {"the last line, without a break", L"\u5F20\u4F1F\r\n\uD55C", Gbk(u8"张伟\r\n")},
        {"the first line", L"\xD800\r\n\u6B27\u9633", Gbk(u8"欧阳")},
        {"every line", L"\uD55C\r\n\uAE00\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowTextW(edit, c.shown.c_str());
        OwnedText read(WindowGbkLinesOnly(edit));
        EXPECT_EQ(Utf8(read.get() ? read.c_str() : ""), Utf8(c.read));
    }
}

// Longer than the stretches the text is read in: unusable lines on and near their edges.
TEST_F(TextBoundaryTest, TheLinesAreLeftOutAcrossALongText)
{
    std::wstring shown;
    std::string read;
    for (int line = 0; shown.size() < 300000; ++line) {
        const bool unusable = line % 1000 == 7 || (shown.size() > 65500 && shown.size() < 65540) ||
                              (shown.size() > 131040 && shown.size() < 131080);
        shown += unusable ? L"\u5F20\U0001F600\r\n" : L"\u5F20\u4F1F\u5F3A\r\n";
        if (!unusable) read += Gbk(u8"张伟强\r\n");
    }
    SetWindowTextW(edit, shown.c_str());
    OwnedText got(WindowGbkLinesOnly(edit));
    ASSERT_NE(got.get(), nullptr);
    EXPECT_TRUE(std::string(got.c_str()) == read);
}

// EM_REPLACESEL in UTF-16: the box grows by the units the GBK text has.
TEST_F(TextBoundaryTest, AReplacedSelectionGoesInAsUtf16)
{
    SetWindowGbkText(edit, Gbk(u8"姓名列表如下：\r\n").c_str());
    const int32_t before = WindowTextUnits(edit);
    SendMessageW(edit, EM_SETSEL, before, before);
    const std::string names = Gbk(u8"欧阳伟强\r\nǖ\r\n");
    EXPECT_EQ(ReplaceSelectionWithGbk(edit, names.data(), static_cast<int32_t>(names.size())), 9);
    EXPECT_EQ(WindowTextUnits(edit), before + 9);
    EXPECT_TRUE(WideTextOf(edit) == L"\u59D3\u540D\u5217\u8868\u5982\u4E0B\uFF1A\r\n\u6B27\u9633\u4F1F\u5F3A\r\n\u01D6\r\n");
}

TEST_F(TextBoundaryTest, AMenuItemReadsAsItsUtf16)
{
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuItem(menu, MF_CHECKED, 0x1000, Gbk(u8"显示拼音(&P)").c_str()));
    EXPECT_TRUE(MenuItemText(menu, 0x1000, MF_BYCOMMAND) == L"\u663E\u793A\u62FC\u97F3(&P)");
    EXPECT_TRUE(GetMenuState(menu, 0x1000, MF_BYCOMMAND) & MF_CHECKED);
    DestroyMenu(menu);
}

}  // namespace
