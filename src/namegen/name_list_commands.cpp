// The generate, clear, copy and exit commands.
#include "namegen/name_list_commands.h"

#include <windows.h>

#include <algorithm>

#include "namegen/batch_text.h"
#include "namegen/name_composition.h"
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

// Room for the names made before the batch first has to grow: a given surname, or the longest
// drawn one, two given-name characters and the line break each. Capped so that a huge count
// does not ask for all its memory before the first name.
uint64_t ExpectedBatchLength(int32_t count, int32_t surnameLength)
{
    constexpr int32_t reservedNames = 1 << 20;
    return uint64_t(std::min(count, reservedNames)) * (uint64_t(surnameLength) + 2 + 2 + 2);
}

void ShowNotice(const char* text, int32_t style) { ShowMessage(TaggedText(text), style, true, NoticeTitle, true); }

}  // namespace

NameBatch GenerateNames(const char* countText, const char* surnameText, bool isMale)
{
    int32_t count = TextToInteger(TaggedText(countText));
    if (count == 0) return {WrongCountNotice, OwnedText()};

    // Blanks are not trimmed: a surname of one blank is used as given.
    int32_t surnameLength = TextLength(surnameText);
    bool surnameGiven = surnameLength > 0;

    // Each name goes straight into the batch: the same bytes, in the same order, as joining
    // name and line break onto the batch text one name at a time.
    BatchText batch;
    if (count > 0) batch.Reserve(ExpectedBatchLength(count, surnameGiven ? surnameLength : 4));
    for (int32_t made = 0; made < count; ++made) {
        NameParts parts = DrawNameParts(surnameText, surnameGiven, isMale);
        batch.Append(parts.surname, surnameGiven ? surnameLength : TextLength(parts.surname));
        batch.Append(parts.firstGiven, TextLength(parts.firstGiven));
        batch.Append(parts.secondGiven, TextLength(parts.secondGiven));
        batch.Append("\r\n", 2);
    }
    return {nullptr, batch.Take()};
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
