// The copy command on the real clipboard, with the notice of each outcome.
#include "app/form/name_list_copy.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "namegen/batch/name_list_commands.h"
#include "runtime/text/gbk_wide.h"
#include "support/notice_check.h"
#include "support/clipboard_contents.h"
#include "support/clipboard_holder_process.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"

namespace {

TEST(CopyNameList, PutsTheListOnTheClipboardAndSaysSo)
{
    struct Case {
        const char* name;
        std::string list;
        bool absent;
    };
    const Case cases[] = {
        {"the initial list", Gbk(u8"姓名列表如下：\r\n"), false},
        {"names", Gbk(u8"姓名列表如下：\r\n张伟强\r\n欧阳秀秀\r\n"), false},
        {"an absent text", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FatalCapture capture;
        CopyNameList(c.absent ? nullptr : c.list.c_str());
        EXPECT_EQ(ClipboardText(), c.list);
        EXPECT_TRUE(ClipboardUnicodeText() == WideFromGbk(c.list));
        EXPECT_EQ(ClipboardLocale(), 0x0804u);
        EXPECT_EQ(ClipboardOwnerProcess(), GetCurrentProcessId());
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONINFORMATION, Gbk(u8"姓名列表已经复制到剪辑板。")));
    }
}

void ExpectOneWarning(const FatalCapture& capture, const char8_t* text)
{
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONWARNING, Gbk(text)));
}

TEST(CopyNameList, SaysTheCopyFailedWhileAnotherProgramHoldsTheClipboard)
{
    const std::string before = Gbk(u8"原来的文字");
    ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, before));
    {
        FatalCapture capture;
        ClipboardHolderProcess holder;
        ASSERT_TRUE(holder.holding());
        CopyNameList(Gbk(u8"姓名列表如下：\r\n张伟强\r\n").c_str());
        ExpectOneWarning(capture, u8"复制失败：剪贴板正被其他程序使用，请稍后再试。");
    }
    EXPECT_EQ(ClipboardText(), before);

    // Once the other program has let go, the copy goes through and says so.
    FatalCapture capture;
    CopyNameList(NameListHeader);
    EXPECT_EQ(ClipboardText(), Gbk(u8"姓名列表如下：\r\n"));
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].style, unsigned(MB_ICONINFORMATION));
}

TEST(CopyNameList, SaysTheCopyFailedForWantOfMemory)
{
    ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, "before"));
    FatalCapture capture;
    {
        TextTooBigToCopy list;
        ASSERT_NE(list.c_str(), nullptr);
        CopyNameList(list.c_str());
    }
    ExpectOneWarning(capture, u8"复制失败：内存不足，列表没有复制到剪贴板。");
    EXPECT_EQ(ClipboardText(), "before");
}

TEST(CopyNameList, SaysTheCopyFailedWhenTheClipboardRefusesTheList)
{
    RefusingClipboardOwner owner;
    ASSERT_TRUE(owner.owning());
    FatalCapture capture;
    CopyNameList(NameListHeader);
    ExpectOneWarning(capture, u8"复制失败：剪贴板没有接受列表，请再试一次。");
}

}  // namespace
