// The generate, clear, copy and exit commands.
#include "namegen/name_list_commands.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/clipboard.h"
#include "runtime/runtime_error.h"
#include "runtime/show_message.h"
#include "runtime/text_to_integer.h"

const char NameListHeader[] = "姓名列表如下：\r\n";
const char ListRefusedNotice[] = "姓名列表放不下这批姓名啦，列表保持原样。";

// Measured under Wine with 10^7 names in one click: drawn surnames (a list of 79 MB) raised peak
// private memory by 501 MB (the batch, the edit control's text as UTF-16 with its line table,
// and the copies on the way) and left a largest free block of 86 to 140 MB of the 2 GB address
// space; a typed two-character surname, 10 bytes a line (a list of 95.4 MB, just below this
// limit), raised it by 573 MB and left 164 MB. The control keeps its text in one block that grows by
// reallocation, so the list must leave a block of that size free: 96 MiB admits 10^7 names at
// their longest after the header, and not much more.
const uint64_t LargestNameListLength = 96ull << 20;

namespace {

const char WrongCountNotice[] = "起名数量不对啦，请检查。";
const char CopiedNotice[] = "姓名列表已经复制到剪辑板。";
const char ClipboardBusyNotice[] = "复制失败：剪辑板正被其他程序使用，请稍后再试。";
const char ClipboardNoMemoryNotice[] = "复制失败：内存不足，列表没有复制到剪辑板。";
const char ClipboardRefusedNotice[] = "复制失败：剪辑板没有接受列表，请再试一次。";
const char RanOutNoticeStart[] = "不重复的新姓名只剩 ";
const char RanOutNoticeEnd[] = " 个，已经全部生成啦。";
const char AllNamesListedNotice[] = "不重复的姓名已经全在列表里啦，没有新的可以生成。";
const char ListFullNotice[] = "姓名列表已经太长啦，请先清除列表。";
const char NothingForAPlaceNotice[] = "避讳的字太多啦，名字里有一个字已经没有字可选，这次没有生成姓名。";

// "姓名列表会太长啦，这次最多还能起 N 个姓名。"
OwnedText TooManyNamesNotice(uint64_t largestCount)
{
    const std::string text = "姓名列表会太长啦，这次最多还能起 " + std::to_string(largestCount) + " 个姓名。";
    return OwnedText(CopyText(text.c_str()));
}

// The notice after a batch that used up the new names: how many it made, in the tool's voice.
OwnedText RanOutNotice(int32_t made)
{
    if (made == 0) return OwnedText(CopyText(AllNamesListedNotice));
    char number[16];
    wsprintfA(number, "%ld", long(made));
    return OwnedText(ConcatTexts({RanOutNoticeStart, number, RanOutNoticeEnd}));
}

}  // namespace

namespace {

int32_t CountOf(const char* countText) { return TextToInteger(TaggedText(countText)); }

}  // namespace

PreparedBatch::PreparedBatch(const char* countText, const NameRecipe& recipe, const char* listText)
    : maker_(recipe, listText)
{
    const int32_t count = CountOf(countText);
    if (count == 0) {
        notice_ = WrongCountNotice;
        return;
    }
    if (count < 0) return;
    if (maker_.nothingForAPlace()) {
        notice_ = NothingForAPlaceNotice;
        return;
    }
    count_ = static_cast<int32_t>(std::min<uint64_t>(count, maker_.namesLeft()));
    cut_ = count_ < count;
}

OwnedText PreparedBatch::RoomNotice(uint64_t listLength) const
{
    if (notice_ || count_ == 0) return OwnedText();
    const uint64_t line = longestLine();
    if (listLength + uint64_t(count_) * line <= LargestNameListLength) return OwnedText();
    const uint64_t room = listLength < LargestNameListLength ? LargestNameListLength - listLength : 0;
    if (room < line) return OwnedText(CopyText(ListFullNotice));
    return TooManyNamesNotice(room / line);
}

NameBatch PreparedBatch::Make()
{
    if (notice_) return {notice_, OwnedText(), OwnedText()};
    BatchResult result = maker_.Make(count_);
    NameBatch batch{nullptr, std::move(result.names), OwnedText()};
    if (cut_) batch.afterNotice = RanOutNotice(result.made);
    return batch;
}

NameBatch GenerateNames(const char* countText, const NameRecipe& recipe, const char* listText)
{
    return PreparedBatch(countText, recipe, listText).Make();
}

OwnedText BatchRoomNotice(const char* countText, const NameRecipe& recipe, uint64_t listLength, const char* listText)
{
    return PreparedBatch(countText, recipe, listText).RoomNotice(listLength);
}

void ShowNotice(const char* text, int32_t style) { ShowMessage(TaggedText(text), style, true, "提示", true); }

const char* ClearNameList() { return NameListHeader; }

void CopyNameList(const char* listText)
{
    // Each way a copy can fail has its own notice, so the user knows whether waiting helps.
    switch (PlaceClipboardText(listText ? listText : "")) {
    case ClipboardResult::Placed:
        return ShowNotice(CopiedNotice, MB_ICONINFORMATION);
    case ClipboardResult::Busy:
        return ShowNotice(ClipboardBusyNotice, MB_ICONWARNING);
    case ClipboardResult::NoMemory:
        return ShowNotice(ClipboardNoMemoryNotice, MB_ICONWARNING);
    case ClipboardResult::NoText:  // not reached: an absent list is copied as the empty text
    case ClipboardResult::Refused:
        return ShowNotice(ClipboardRefusedNotice, MB_ICONWARNING);
    }
}

void ExitProgram() { RuntimeExit(0); }
