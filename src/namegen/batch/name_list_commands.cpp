// The count, the generate and clear commands, and the batch's room in the list.
#include "namegen/batch/name_list_commands.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "namegen/names/common_char_levels.h"
#include "runtime/text/text_to_integer.h"

const char NameListHeader[] = "姓名列表如下：\r\n";
const char ListRefusedNotice[] = "姓名列表放不下这批姓名啦，列表保持原样。";
const char ListFilledPartwayNotice[] = "姓名列表放不下这批姓名的其余部分啦，已经加入的姓名都完整保留。";

// The control keeps its text in one block that grows by reallocation, so the list must leave a
// block of that size free in the 2 GB address space of 32-bit Windows (kept so with 4 GB too).
// FIXME: measured under Wine only, see docs/performance.md
const uint64_t LargestNameListLength = 96ull << 20;

namespace {

const char WrongCountNotice[] = "起名数量不对啦，请检查。";
const char NoMemoryNotice[] = "内存不够放下这批姓名啦，请少起一些，列表保持原样。";
const char GenerationOutsideFirstLevelNotice[] = "字辈不在所选的常用字（一级字）之内，这次没有生成姓名。";
const char GenerationOutsideTwoLevelsNotice[] = "字辈不在所选的常用字（一、二级字）之内，这次没有生成姓名。";
const char NothingForAPlaceNotice[] = "避讳的字太多啦，名字里有一个字已经没有字可选，这次没有生成姓名。";
const char NoNameLeftNotice[] = "起名设置里的筛选把这个姓氏的姓名全排除啦，这次没有生成姓名。";
// The same when elements are favoured (chosen in 生辰八字, so the notice names them).
const char FavouredNothingForAPlaceNotice[] = "避讳的字和偏重的五行合起来太多啦，名字里有一个字已经没有字可选，这次没有生成姓名。";
const char FavouredNoNameLeftNotice[] = "起名设置里的筛选和偏重的五行把这个姓氏的姓名全排除啦，这次没有生成姓名。";
const char RanOutNoticeStart[] = "不重复的新姓名只剩 ";
const char RanOutNoticeEnd[] = " 个，已经全部生成啦。";
const char AllNamesListedNotice[] = "不重复的姓名已经全在列表里啦，没有新的可以生成。";
const char ListFullNotice[] = "姓名列表已经太长啦，请先清除列表。";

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

int32_t NameCountFromText(const char* countText) { return TextToInteger(TaggedText(countText)); }

PreparedBatch::PreparedBatch(int32_t count, const NameRecipe& recipe, const char* listText) : maker_(recipe, listText)
{
    if (count <= 0) {
        notice_ = WrongCountNotice;
        return;
    }
    // The dialog refuses a generation character outside the chosen level, but the registry may
    // hold one: the notice names the level, which is what keeps it out.
    const NameChoices& choices = recipe.choices;
    if (choices.length != GivenNameLength::One && !choices.generationChar.empty() &&
        !AllWithinLevels(choices.generationChar, choices.commonCharsOnly)) {
        notice_ = choices.commonCharsOnly == 1 ? GenerationOutsideFirstLevelNotice : GenerationOutsideTwoLevelsNotice;
        return;
    }
    const bool favoured = choices.favouredElements != 0;
    if (maker_.nothingForAPlace()) {
        notice_ = favoured ? FavouredNothingForAPlaceNotice : NothingForAPlaceNotice;
        return;
    }
    if (maker_.noNameLeft()) {
        notice_ = favoured ? FavouredNoNameLeftNotice : NoNameLeftNotice;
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

NameBatch PreparedBatch::Make(bool lastLineOpen)
{
    if (notice_) return {notice_, false, OwnedText(), OwnedText()};
    // With every name left in the list already the batch is empty, with no line break before it.
    BatchResult result = maker_.Make(count_, lastLineOpen && count_ > 0);
    if (result.noMemory) return {NoMemoryNotice, true, OwnedText(), OwnedText()};
    NameBatch batch{nullptr, false, std::move(result.names), OwnedText()};
    if (cut_) batch.afterNotice = RanOutNotice(result.made);
    return batch;
}

NameBatch GenerateNames(int32_t count, const NameRecipe& recipe, const char* listText, bool lastLineOpen)
{
    return PreparedBatch(count, recipe, listText).Make(lastLineOpen);
}

OwnedText BatchRoomNotice(int32_t count, const NameRecipe& recipe, uint64_t listLength, const char* listText)
{
    return PreparedBatch(count, recipe, listText).RoomNotice(listLength);
}

const char* ClearNameList() { return NameListHeader; }
