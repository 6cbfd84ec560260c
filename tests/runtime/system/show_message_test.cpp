// ShowMessage: what reaches the message box, the result for each button, and one real box.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "runtime/system/show_message.h"
#include "runtime/fatal/system_seam.h"
#include "runtime/memory/tagged_value.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

TEST(ShowMessage, ResultIsThePressedButtonMinusOne)
{
    struct Case {
        int answer;
        int32_t expected;
    };
    static const Case cases[] = {
        {IDOK, 0},    {IDCANCEL, 1}, {IDABORT, 2}, {IDRETRY, 3}, {IDIGNORE, 4},
        {IDYES, 5},   {IDNO, 6},
        {0, -1},  // the box could not be shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FatalCapture capture(c.answer);
        EXPECT_EQ(ShowMessage(TaggedText("x"), MB_YESNOCANCEL, true), c.expected);
        EXPECT_EQ(capture.boxes().size(), 1u);
    }
}

TEST(ShowMessage, CaptionAndStyle)
{
    const std::string notice = Gbk(u8"起名数量不对啦，请检查。");
    const std::string title = Gbk(u8"提示");
    struct Case {
        const char* what;
        int32_t style;
        bool styleGiven;
        const char* title;
        bool titleGiven;
        std::string expectedCaption;
        unsigned expectedStyle;
    };
    const Case cases[] = {
        {"both omitted", 0, false, nullptr, false, Gbk(u8"信息"), 0},
        {"an omitted style is 0 whatever its value", MB_ICONERROR, false, nullptr, false, Gbk(u8"信息"), 0},
        {"an omitted title is the default whatever its value", 0, false, title.c_str(), false, Gbk(u8"信息"), 0},
        {"both given", MB_ICONINFORMATION, true, title.c_str(), true, title, MB_ICONINFORMATION},
        {"an empty title", 0, true, "", true, "", 0},
        {"a null title", 0, true, nullptr, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FatalCapture capture;
        EXPECT_EQ(ShowMessage(TaggedText(notice.c_str()), c.style, c.styleGiven, c.title, c.titleGiven), 0);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_EQ(capture.boxes()[0].text, notice);
        EXPECT_EQ(Utf8(capture.boxes()[0].caption), Utf8(c.expectedCaption));
        EXPECT_EQ(capture.boxes()[0].style, c.expectedStyle);
    }
}

TEST(ShowMessage, BoxTextOfTheContent)
{
    const std::string hanzi = Gbk(u8"张伟强");
    struct Case {
        const char* what;
        TaggedValue content;
        std::string expectedText;
    };
    const Case cases[] = {
        {"text as it is", TaggedText(hanzi.c_str()), hanzi},
        {"null text", TaggedText(nullptr), ""},
        {"integer", TaggedInteger(-5), "-5"},
        {"logical", TaggedLogical(0), Gbk(u8"假")},
        {"double", TaggedDouble(2.5), "2.5"},
        {"kind not converted", {5, 0, KindInteger | KindNotConvertedBit}, ""},
        {"omitted", TaggedValue{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FatalCapture capture;
        ShowMessage(c.content);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_EQ(Utf8(capture.boxes()[0].text), Utf8(c.expectedText));
    }
}

// The box is given its text in UTF-16, spelled here as it must arrive; and a text that holds a
// character without a GBK form reaches it as it is.
TEST(ShowMessage, TheBoxIsGivenUtf16)
{
    FatalCapture capture;
    ShowMessage(TaggedText(Gbk(u8"起名数量不对啦").c_str()), MB_ICONWARNING, true, Gbk(u8"提示").c_str(), true);
    ShowWideMessage(L"\u59D3\U00020000", MB_ICONWARNING, Gbk(u8"提示").c_str());
    ASSERT_EQ(capture.boxes().size(), 2u);
    EXPECT_TRUE(capture.boxes()[0].wideText == L"\u8D77\u540D\u6570\u91CF\u4E0D\u5BF9\u5566");
    EXPECT_TRUE(capture.boxes()[0].wideCaption == L"\u63D0\u793A");
    EXPECT_TRUE(capture.boxes()[1].wideText == L"\u59D3\U00020000");
    EXPECT_TRUE(capture.boxes()[1].wideCaption == L"\u63D0\u793A");
    EXPECT_EQ(capture.boxes()[1].style, static_cast<unsigned>(MB_ICONWARNING));
}

// The real box, found while it is open from a timer that its own message loop dispatches.
struct SeenBox {
    std::string caption;  // what to look for
    bool found = false;
    std::string text;
    bool hasOk = false;
    bool hasCancel = false;
    bool hasIcon = false;
};
SeenBox seenBox;

BOOL CALLBACK FindVisibleIcon(HWND child, LPARAM found)
{
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    // Wine keeps an empty icon control in a box without icon: only a shown icon counts.
    if (lstrcmpiA(ClassNameOf(child).c_str(), "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
        SendMessageA(child, STM_GETICON, 0, 0) != 0)
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

void CALLBACK ReadAndCloseBox(HWND, UINT, UINT_PTR, DWORD)
{
    if (seenBox.found) return;
    HWND box = FindWindowW(L"#32770", WideOfGbk(seenBox.caption).c_str());
    if (!box) return;
    seenBox.found = true;
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    seenBox.text = GbkOfWide(text);
    seenBox.hasOk = GetDlgItem(box, IDOK) != nullptr;
    seenBox.hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
    EnumChildWindows(box, &FindVisibleIcon, reinterpret_cast<LPARAM>(&seenBox.hasIcon));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST(ShowMessage, RealBoxes)
{
    const std::string content = Gbk(u8"已复制到剪贴板");
    const std::string title = Gbk(u8"提示");
    struct Case {
        const char* what;
        int32_t style;
        bool styleGiven;
        const char* title;
        std::string expectedCaption;
        bool expectedCancel, expectedIcon;
    };
    const Case cases[] = {
        {"only the content: OK, no icon", 0, false, nullptr, Gbk(u8"信息"), false, false},
        {"style and title given", MB_OKCANCEL | MB_ICONINFORMATION, true, title.c_str(), title, true, true},
    };
    UseRealSystemCalls();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seenBox = {};
        seenBox.caption = c.expectedCaption;
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, &ReadAndCloseBox);
        ASSERT_NE(timer, 0u);
        const int32_t result = ShowMessage(TaggedText(content.c_str()), c.style, c.styleGiven, c.title, c.title != nullptr);
        KillTimer(nullptr, timer);

        ASSERT_TRUE(seenBox.found);
        EXPECT_EQ(Utf8(seenBox.text), Utf8(content));
        EXPECT_TRUE(seenBox.hasOk);
        EXPECT_EQ(seenBox.hasCancel, c.expectedCancel);
        EXPECT_EQ(seenBox.hasIcon, c.expectedIcon);
        EXPECT_EQ(result, 0);
    }
}

}  // namespace
