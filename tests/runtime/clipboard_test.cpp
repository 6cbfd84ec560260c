// SetClipboardText on the real clipboard: what is placed reads back as CF_TEXT byte for byte, and
// nothing changes when the text is null or another process holds the clipboard open.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "runtime/clipboard.h"
#include "support/clipboard_holder_process.h"
#include "support/gbk.h"

namespace {

std::optional<std::string> ClipboardText()
{
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE memory = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(memory))) {
            text = bytes;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

std::wstring ClipboardUnicodeText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* chars = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = chars;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

// Sets the clipboard without the code under test, so that "unchanged" means something.
void PlaceDirectly(UINT format, const std::string& bytes)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    ASSERT_NE(memory, nullptr);
    memcpy(GlobalLock(memory), bytes.c_str(), bytes.size() + 1);
    GlobalUnlock(memory);
    EXPECT_NE(SetClipboardData(format, memory), nullptr);
    CloseClipboard();
}

std::string LongGbkList()
{
    std::string text;
    const std::string line = Gbk(u8"张伟强\r\n欧阳明月\r\n");
    while (text.size() < 200000) text += line;
    return text;
}

TEST(Clipboard, PlacedTextReadsBackByteForByte)
{
    const std::string cases[] = {
        "abc", Gbk(u8"姓名列表如下：\r\n张伟强\r\n"), "", "\xB1\x7C\x81\x40\xFE\xFE", LongGbkList(),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(Utf8(text.substr(0, 40)));
        PlaceDirectly(CF_TEXT, "before");
        EXPECT_EQ(SetClipboardText(text.c_str()), 1);
        const std::optional<std::string> placed = ClipboardText();
        ASSERT_TRUE(placed.has_value());
        EXPECT_EQ(placed->size(), text.size());
        EXPECT_TRUE(*placed == text);
    }
}

TEST(Clipboard, TextIsReadInTheChineseCodePage)
{
    ASSERT_EQ(GetACP(), 936u) << "run under LC_ALL=zh_CN.UTF-8";
    EXPECT_EQ(SetClipboardText(Gbk(u8"张伟强").c_str()), 1);
    EXPECT_TRUE(ClipboardUnicodeText() == L"\u5F20\u4F1F\u5F3A");
}

TEST(Clipboard, EarlierFormatsAreEmptied)
{
    const UINT privateFormat = RegisterClipboardFormatA("Tovira test format");
    ASSERT_NE(privateFormat, 0u);
    PlaceDirectly(privateFormat, "other");
    ASSERT_TRUE(IsClipboardFormatAvailable(privateFormat));
    EXPECT_EQ(SetClipboardText("abc"), 1);
    EXPECT_FALSE(IsClipboardFormatAvailable(privateFormat));
    EXPECT_EQ(ClipboardText(), "abc");
}

TEST(Clipboard, NullTextPlacesNothing)
{
    PlaceDirectly(CF_TEXT, "before");
    EXPECT_EQ(SetClipboardText(nullptr), 0);
    EXPECT_EQ(ClipboardText(), "before");
}

// A clipboard owner that closes the clipboard when it is told its data is going away. Its
// window, on this thread, gets WM_DESTROYCLIPBOARD inside SetClipboardText's EmptyClipboard, so
// the clipboard is no longer open when SetClipboardText hands over its memory: the one way to
// have SetClipboardData refuse it for real.
LRESULT CALLBACK ClosingOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROYCLIPBOARD) CloseClipboard();
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(Clipboard, RefusedDataIsReportedAsNotPlaced)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &ClosingOwnerProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ToviraClosingClipboardOwner";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND owner = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 7);
    memcpy(GlobalLock(memory), "before", 7);
    GlobalUnlock(memory);
    ASSERT_NE(SetClipboardData(CF_TEXT, memory), nullptr);
    CloseClipboard();

    EXPECT_EQ(SetClipboardText("after"), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    // Wine closes before it empties, so "before" may stay; "after" must not be there.
    EXPECT_NE(ClipboardText(), "after");

    DestroyWindow(owner);
    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

// clipboard_holder.exe, next to this program, keeping the clipboard open while it lives.
TEST(Clipboard, NotPlacedWhileAnotherProcessHoldsIt)
{
    const std::string before = Gbk(u8"原来的文字");
    PlaceDirectly(CF_TEXT, before);
    {
        ClipboardHolderProcess holder;
        ASSERT_TRUE(holder.holding());
        EXPECT_EQ(SetClipboardText("after"), 0);
        EXPECT_EQ(SetClipboardText(""), 0);
    }
    EXPECT_EQ(ClipboardText(), before);
    // Once the holder has let go the clipboard takes text again.
    EXPECT_EQ(SetClipboardText("after"), 1);
    EXPECT_EQ(ClipboardText(), "after");
}

}  // namespace
