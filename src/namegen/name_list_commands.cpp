// The generate, clear, copy and exit commands.
#include "namegen/name_list_commands.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "namegen/batch_text.h"
#include "namegen/name_composition.h"
#include "runtime/clipboard.h"
#include "runtime/runtime_error.h"
#include "runtime/show_message.h"
#include "runtime/text_to_integer.h"

const char NameListHeader[] = "姓名列表如下：\r\n";
const char ListRefusedNotice[] = "姓名列表放不下这批姓名啦，列表保持原样。";

// Measured under Wine with 10^7 drawn names in one click (a list of 79 MB): peak private
// memory rose by 434 MB (the batch, the edit control's text as UTF-16 with its line table, and
// the copies on the way), and the largest free block of the 2 GB address space fell from 381 MB
// to 112 MB. The control keeps its text in one block that grows by reallocation, so the list
// must leave a block of that size free: 96 MiB admits 10^7 names at their longest (10 bytes a
// line with a built-in surname) after the header, and not much more.
const uint64_t LargestNameListLength = 96ull << 20;

namespace {

const char NoticeTitle[] = "提示";
const char WrongCountNotice[] = "起名数量不对啦，请检查。";
const char CopiedNotice[] = "姓名列表已经复制到剪辑板。";
const char CopyFailedNotice[] = "复制失败：剪辑板正被其他程序使用，请稍后再试。";

const char ListFullNotice[] = "姓名列表已经太长啦，请先清除列表。";

// Room for the names made before the batch first has to grow, each at its longest. Capped so
// that a huge count does not ask for all its memory before the first name.
uint64_t ExpectedBatchLength(int32_t count, int32_t surnameLength)
{
    constexpr int32_t reservedNames = 1 << 20;
    return uint64_t(std::min(count, reservedNames)) * LongestNameLine(surnameLength);
}

// "姓名列表会太长啦，这次最多还能起 N 个姓名。"
OwnedText TooManyNamesNotice(uint64_t largestCount)
{
    const std::string text = "姓名列表会太长啦，这次最多还能起 " + std::to_string(largestCount) + " 个姓名。";
    return OwnedText(CopyText(text.c_str()));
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
    if (count > 0) batch.Reserve(ExpectedBatchLength(count, surnameLength));
    for (int32_t made = 0; made < count; ++made) {
        NameParts parts = DrawNameParts(surnameText, surnameGiven, isMale);
        batch.Append(parts.surname, surnameGiven ? surnameLength : TextLength(parts.surname));
        batch.Append(parts.firstGiven, TextLength(parts.firstGiven));
        batch.Append(parts.secondGiven, TextLength(parts.secondGiven));
        batch.Append("\r\n", 2);
    }
    return {nullptr, batch.Take()};
}

OwnedText BatchRoomNotice(const char* countText, const char* surnameText, uint64_t listLength)
{
    const int32_t count = TextToInteger(TaggedText(countText));
    if (count <= 0) return OwnedText();
    const uint64_t line = LongestNameLine(TextLength(surnameText));
    if (listLength + uint64_t(count) * line <= LargestNameListLength) return OwnedText();
    const uint64_t room = listLength < LargestNameListLength ? LargestNameListLength - listLength : 0;
    if (room < line) return OwnedText(CopyText(ListFullNotice));
    return TooManyNamesNotice(room / line);
}

const char* ClearNameList() { return NameListHeader; }

void CopyNameList(const char* listText)
{
    // Another program may hold the clipboard open; then nothing was copied, and the user is told so.
    if (SetClipboardText(listText ? listText : ""))
        ShowNotice(CopiedNotice, MB_ICONINFORMATION);
    else
        ShowNotice(CopyFailedNotice, MB_ICONWARNING);
}

void ExitProgram() { RuntimeExit(0); }
