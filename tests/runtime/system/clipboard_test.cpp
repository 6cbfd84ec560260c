// PlaceClipboardText on the real clipboard: what is placed reads back as CF_TEXT byte for byte,
// beside its Unicode form and the Chinese locale, under an owner of this process; nothing changes
// when the text is null, another process holds the clipboard open or the memory cannot be had.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "runtime/system/clipboard.h"
#include "support/clipboard_contents.h"
#include "support/clipboard_holder_process.h"
#include "runtime/text/gbk_wide.h"
#include "support/gbk.h"
#include "support/set_clipboard_text.h"

namespace {

std::string LongGbkList()
{
    std::string text;
    const std::string line = Gbk(u8"张伟强\r\n欧阳明月\r\n");
    while (text.size() < 200000) text += line;
    return text;
}

TEST(Clipboard, PlacedTextReadsBackInEachFormatUnderAnOwnerOfThisProcess)
{
    const std::string cases[] = {
        "abc", Gbk(u8"姓名列表如下：\r\n张伟强\r\n"), "", "\xB1\x7C\x81\x40\xFE\xFE", LongGbkList(),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(Utf8(text.substr(0, 40)));
        ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, "before"));
        EXPECT_EQ(PlaceClipboardText(text.c_str()), ClipboardResult::Placed);
        const std::optional<std::string> placed = ClipboardText();
        ASSERT_TRUE(placed.has_value());
        EXPECT_EQ(placed->size(), text.size());
        EXPECT_TRUE(*placed == text);
        EXPECT_TRUE(ClipboardUnicodeText() == WideFromGbk(text));
        EXPECT_EQ(ClipboardLocale(), 0x0804u);
        EXPECT_EQ(ClipboardOwnerProcess(), GetCurrentProcessId());
    }
}

// Spelled here in UTF-16 itself, not converted: the Unicode form is GBK read as Chinese.
TEST(Clipboard, TheUnicodeFormIsTheTextReadInTheChineseCodePage)
{
    EXPECT_EQ(SetClipboardText(Gbk(u8"姓名列表如下：\r\n欧阳明月\r\n").c_str()), 1);
    EXPECT_TRUE(ClipboardUnicodeText() == L"\u59D3\u540D\u5217\u8868\u5982\u4E0B\uFF1A\r\n\u6B27\u9633\u660E\u6708\r\n");
}

TEST(Clipboard, EarlierFormatsAreEmptied)
{
    const UINT privateFormat = RegisterClipboardFormatA("Tovira test format");
    ASSERT_NE(privateFormat, 0u);
    ASSERT_TRUE(PlaceOnClipboard(privateFormat, "other"));
    ASSERT_TRUE(IsClipboardFormatAvailable(privateFormat));
    EXPECT_EQ(SetClipboardText("abc"), 1);
    EXPECT_FALSE(IsClipboardFormatAvailable(privateFormat));
    EXPECT_EQ(ClipboardText(), "abc");
}

TEST(Clipboard, NullTextPlacesNothing)
{
    ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, "before"));
    EXPECT_EQ(PlaceClipboardText(nullptr), ClipboardResult::NoText);
    EXPECT_EQ(SetClipboardText(nullptr), 0);
    EXPECT_EQ(ClipboardText(), "before");
}

TEST(Clipboard, RefusedDataIsReportedAsRefused)
{
    RefusingClipboardOwner owner;
    ASSERT_TRUE(owner.owning());
    EXPECT_EQ(PlaceClipboardText("after"), ClipboardResult::Refused);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    // Wine closes before it empties, so "before" may stay; "after" must not be there.
    EXPECT_NE(ClipboardText(), "after");
}

TEST(Clipboard, ATextTooBigForItsCopiesLeavesTheClipboardAlone)
{
    ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, "before"));
    {
        TextTooBigToCopy text;
        ASSERT_NE(text.c_str(), nullptr) << "no room for any big text";
        EXPECT_EQ(PlaceClipboardText(text.c_str()), ClipboardResult::NoMemory) << (text.size() >> 20) << " MB";
    }
    EXPECT_EQ(ClipboardText(), "before");
}

// clipboard_holder.exe, next to this program, keeping the clipboard open while it lives.
TEST(Clipboard, NotPlacedWhileAnotherProcessHoldsIt)
{
    const std::string before = Gbk(u8"原来的文字");
    ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, before));
    {
        ClipboardHolderProcess holder;
        ASSERT_TRUE(holder.holding());
        EXPECT_EQ(PlaceClipboardText("after"), ClipboardResult::Busy);
        EXPECT_EQ(SetClipboardText(""), 0);
    }
    EXPECT_EQ(ClipboardText(), before);
    // Once the holder has let go the clipboard takes text again.
    EXPECT_EQ(SetClipboardText("after"), 1);
    EXPECT_EQ(ClipboardText(), "after");
}

}  // namespace
