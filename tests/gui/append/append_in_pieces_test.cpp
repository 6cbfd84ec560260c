// Appending in pieces: the same bytes as one piece, progress and stopping on a long text, and
// nothing of it on a short one; what the pump drops and what it holds back.
#include "gui/append/append_in_pieces.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/framework_fixture.h"
#include "gui/core/control_kind.h"
#include "gui/controls/push_button.h"
#include "gui/window/window.h"
#include "gui/core/window_handle.h"
#include "support/edit_view.h"
#include "support/name_lines.h"

namespace {

std::vector<int32_t> progressSeen;
void RecordProgress(int32_t percent) { progressSeen.push_back(percent); }

class AppendInPiecesTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        progressSeen.clear();
        ASSERT_NE(window->Create({.left = 100, .top = 100, .width = 300, .height = 405}), 0);
        ASSERT_NE(list->Create(window->handle, {}, 5, 5, 215, 305, EditMultiLine), 0);
        list->Content(ListHeader().c_str());
        PumpMessages();
    }

    HWND Box() const { return AsWindow(list->handle); }
    HWND Main() const { return AsWindow(window->handle); }

    AppendOutcome Append(std::string& text) { return AppendInPieces(*list, text.data(), &RecordProgress); }

    TestObject<Window> window;
    TestObject<EditBox> list;
};

// A text of several pieces arrives byte for byte, onto the header and onto a list of names; the
// text lent to it is as it was.
TEST_F(AppendInPiecesTest, ThePiecesMakeTheSameTextAsOnePiece)
{
    for (int before : {0, 10000}) {
        SCOPED_TRACE(before);
        const std::string old = ListHeader() + NameLines(before);
        list->Content(old.c_str());
        std::string batch = NameLines(40000, {u8"张伟强", u8"欧阳明月", u8"李娜"});
        const std::string lent = batch;
        EXPECT_EQ(Append(batch), AppendOutcome::Whole);
        EXPECT_TRUE(WindowTextOf(Box()) == old + batch);
        EXPECT_TRUE(batch == lent);
    }
}

// Lines of a typed surname of 2,000 characters with its reading: about 16 KB each.
std::string LongLines(int count)
{
    std::string line;
    for (int i = 0; i < 2000; ++i) line += "\xD5\xC5";  // 张
    line += "\t";
    for (int i = 0; i < 2000; ++i) line += "zh\xA8\xA1ng";  // zhāng
    line += " w\xA8\xA6iqi\xA8\xA2ng\r\n";
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line;
    return lines;
}

// Lines longer than a piece go in in parts, cut where characters start: the same bytes.
TEST_F(AppendInPiecesTest, LongLinesArriveWholeAndInOrder)
{
    const std::string old = WindowTextOf(Box());
    std::string batch = LongLines(6);
    const std::string lent = batch;
    EXPECT_EQ(Append(batch), AppendOutcome::Whole);
    EXPECT_TRUE(WindowTextOf(Box()) == old + lent);
    EXPECT_TRUE(batch == lent);
}

TEST_F(AppendInPiecesTest, AnEmptyTextChangesNothing)
{
    std::string empty;
    EXPECT_EQ(Append(empty), AppendOutcome::Whole);
    EXPECT_EQ(WindowTextOf(Box()), ListHeader());
}

// Under about half a second: no progress, no pump; what was queued waits for the message loop.
TEST_F(AppendInPiecesTest, AShortTextShowsNoProgressAndLeavesTheQueueAlone)
{
    PostMessageA(Box(), WM_KEYDOWN, VK_ESCAPE, 0);
    std::string batch = NameLines(2000);
    EXPECT_EQ(Append(batch), AppendOutcome::Whole);
    EXPECT_TRUE(progressSeen.empty());
    MSG message;
    EXPECT_TRUE(PeekMessageA(&message, Box(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) << "the key is still queued";
    EXPECT_EQ(FirstVisibleLineOf(Box()), 1);
}

// Lines the text holds, each whole, in order: a stop keeps a prefix of whole lines.
void ExpectWholeLinesOf(const std::string& list, const std::string& old, const std::string& batch)
{
    ASSERT_GE(list.size(), old.size());
    EXPECT_TRUE(list.compare(0, old.size(), old) == 0) << "the old text stays";
    const std::string added = list.substr(old.size());
    EXPECT_TRUE(batch.compare(0, added.size(), added) == 0) << "a beginning of the batch";
    EXPECT_TRUE(added.empty() || added.ends_with("\r\n")) << "whole lines";
}

// A text long enough to take seconds: progress after half a second, rising; Esc, queued while
// it runs, stops it after whole lines; the box shows the batch from its first line.
TEST_F(AppendInPiecesTest, EscStopsALongTextAfterWholeLines)
{
    const std::string old = WindowTextOf(Box());
    std::string batch = NameLines(150000);
    PostMessageA(Box(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(Append(batch), AppendOutcome::Stopped);
    ASSERT_FALSE(progressSeen.empty());
    EXPECT_GT(progressSeen.front(), 0);
    EXPECT_LT(progressSeen.back(), 100);
    const std::string now = WindowTextOf(Box());
    ExpectWholeLinesOf(now, old, batch);
    EXPECT_LT(now.size(), old.size() + batch.size());
    EXPECT_EQ(FirstVisibleLineOf(Box()), 1);

    // Nothing is left over: the next append goes through whole.
    std::string more = NameLines(20);
    EXPECT_EQ(Append(more), AppendOutcome::Whole);
    EXPECT_TRUE(WindowTextOf(Box()) == now + more);
}

// However long its lines, a batch that takes more than a moment shows progress and stops on
// Esc, keeping whole lines only: the part of a line appended so far goes again.
TEST_F(AppendInPiecesTest, EscStopsABatchOfLongLinesAfterWholeLines)
{
    const std::string old = WindowTextOf(Box());
    std::string batch = LongLines(20);
    const std::string lent = batch;
    PostMessageA(Box(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(Append(batch), AppendOutcome::Stopped);
    EXPECT_FALSE(progressSeen.empty());
    const std::string now = WindowTextOf(Box());
    ExpectWholeLinesOf(now, old, lent);
    EXPECT_LT(now.size(), old.size() + lent.size());
}

int clicks = 0;
void CountClick() { ++clicks; }

// Clicks and keys that come while it runs are dropped, not handled later; a close stops it and
// is carried out once it has returned, with every window still there until then.
TEST_F(AppendInPiecesTest, ClicksAreDroppedAndACloseWaitsForTheEnd)
{
    TestObject<PushButton> button;
    ASSERT_NE(button->Create(window->handle, "x", 225, 199, 60, 24), 0);
    button->OnClick(&CountClick);
    clicks = 0;
    HWND buttonWindow = AsWindow(button->handle);
    PostMessageA(buttonWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(buttonWindow, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PostMessageA(Box(), WM_CHAR, 'x', 0);
    PostMessageA(Main(), WM_CLOSE, 0, 0);
    std::string batch = NameLines(150000);
    EXPECT_EQ(Append(batch), AppendOutcome::Stopped);
    EXPECT_TRUE(IsWindow(Main())) << "the close waits for the append";
    EXPECT_EQ(WindowTextOf(Box()).find('x'), std::string::npos);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, Main(), WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "the close comes after";
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_NOREMOVE));
    PumpMessages();
    EXPECT_EQ(clicks, 0);
}

HWND closeTarget = nullptr;
void CALLBACK SendClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    SendMessageA(closeTarget, WM_CLOSE, 0, 0);
}

// A close sent, not posted (another program, the system), is held back the same way.
TEST_F(AppendInPiecesTest, ASentCloseIsHeldBackToo)
{
    closeTarget = Main();
    SetTimer(nullptr, 0, 700, &SendClose);
    std::string batch = NameLines(150000);
    EXPECT_EQ(Append(batch), AppendOutcome::Stopped);
    EXPECT_TRUE(IsWindow(Main()));
    MSG message;
    EXPECT_TRUE(PeekMessageA(&message, Main(), WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

// A box that refuses a later piece (its limit lowered for real, so that it reports EN_MAXTEXT;
// Wine counts the limit in characters) keeps the pieces before it, whole lines only.
TEST_F(AppendInPiecesTest, ARefusedLaterPieceKeepsTheWholeLinesBeforeIt)
{
    const std::string old = WindowTextOf(Box());
    SendMessageA(Box(), EM_SETLIMITTEXT, old.size() + 200000, 0);
    std::string batch = NameLines(60000);
    const std::string lent = batch;
    EXPECT_EQ(Append(batch), AppendOutcome::RefusedPartway);
    const std::string now = WindowTextOf(Box());
    ASSERT_EQ(now.substr(0, old.size()), old);
    const std::string added = now.substr(old.size());
    EXPECT_GT(added.size(), 0u);
    EXPECT_LT(added.size(), lent.size());
    EXPECT_EQ(lent.substr(0, added.size()), added);
    EXPECT_EQ(added.substr(added.size() - 2), "\r\n") << "no line is cut";
}

// A box that refuses the first piece holds its old text.
TEST_F(AppendInPiecesTest, ARefusedFirstPieceLeavesTheOldText)
{
    const std::string old = WindowTextOf(Box());
    SendMessageA(Box(), EM_SETLIMITTEXT, old.size() + 10, 0);
    std::string batch = NameLines(20);
    EXPECT_EQ(Append(batch), AppendOutcome::Refused);
    EXPECT_TRUE(WindowTextOf(Box()) == old);
}

}  // namespace
