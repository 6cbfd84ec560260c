// The generate, clear, copy and exit commands.
#include "namegen/name_list_commands.h"

#include <windows.h>

#include <utility>

#include "runtime/clipboard.h"
#include "runtime/runtime_error.h"
#include "runtime/show_message.h"
#include "runtime/text_to_integer.h"

const char NameListHeader[] = "姓名列表如下：\r\n";

namespace {

const char NoticeTitle[] = "提示";
const char WrongCountNotice[] = "起名数量不对啦，请检查。";
const char CopiedNotice[] = "姓名列表已经复制到剪辑板。";
const char ClipboardBusyNotice[] = "复制失败：剪辑板正被其他程序使用，请稍后再试。";
const char ClipboardNoMemoryNotice[] = "复制失败：内存不足，列表没有复制到剪辑板。";
const char ClipboardRefusedNotice[] = "复制失败：剪辑板没有接受列表，请再试一次。";
const char RanOutNoticeStart[] = "不重复的新姓名只剩 ";
const char RanOutNoticeEnd[] = " 个，已经全部生成啦。";
const char AllNamesListedNotice[] = "不重复的姓名已经全在列表里啦，没有新的可以生成。";

void ShowNotice(const char* text, int32_t style) { ShowMessage(TaggedText(text), style, true, NoticeTitle, true); }

// The notice after a batch that used up the new names: how many it made, in the tool's voice.
OwnedText RanOutNotice(int32_t made)
{
    if (made == 0) return OwnedText(CopyText(AllNamesListedNotice));
    char number[16];
    wsprintfA(number, "%ld", long(made));
    return OwnedText(ConcatTexts({RanOutNoticeStart, number, RanOutNoticeEnd}));
}

}  // namespace

NameBatch GenerateNames(const char* countText, const char* surnameText, bool isMale, const NameOptions& options,
                        const char* listText)
{
    int32_t count = TextToInteger(TaggedText(countText));
    if (count == 0) return {WrongCountNotice, OwnedText(), OwnedText()};
    if (count < 0) return {nullptr, OwnedText(CopyText("")), OwnedText()};

    // Blanks are not trimmed: a surname of one blank is used as given.
    bool surnameGiven = TextLength(surnameText) > 0;
    BatchResult result = MakeNameBatch(count, surnameText, surnameGiven, isMale, options, listText);
    NameBatch batch{nullptr, std::move(result.names), OwnedText()};
    if (result.ranOut) batch.afterNotice = RanOutNotice(result.made);
    return batch;
}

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
