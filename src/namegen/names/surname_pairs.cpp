// The review of the built-in compound surnames that read as two single surnames. The closing lines
// of the 百家姓 list single surnames four to a phrase ("晋楚闫法，汝鄢涂钦", "岳帅缑亢，况后有琴",
// "商牟佘佴", "墨哈谯笪，年爱阳佟", "第五言福"); the table took fifteen of those neighbours for
// compound surnames. None of the fifteen is a compound surname of the histories or of today's
// registers, so each is kept in the table where it stands (a draw picks a position: the shipped
// order is part of the data) but never read as one surname: 年 + 爱华 stays a single surname's name.
#include "namegen/names/surname_pairs.h"

const char* const BuiltInSurnamePairs[] = {
    "晋楚",  // 晋 and 楚, two single surnames of the line 晋楚闫法
    "闫法",  // 闫 and 法, two single surnames of the line 晋楚闫法
    "汝鄢",  // 汝 and 鄢, two single surnames of the line 汝鄢涂钦
    "涂钦",  // 涂 and 钦, two single surnames of the line 汝鄢涂钦
    "岳帅",  // 岳 and 帅, two single surnames of the line 岳帅缑亢
    "缑亢",  // 缑 and 亢, two single surnames of the line 岳帅缑亢
    "况後",  // 况 and 后, two single surnames of the line 况后有琴; 後 is not even the surname 后's character
    "有琴",  // 有 and 琴, two single surnames of the line 况后有琴
    "商牟",  // 商 and 牟, two single surnames of the line 商牟佘佴
    "佘佴",  // 佘 and 佴, two single surnames of the line 商牟佘佴
    "墨哈",  // 墨 and 哈, two single surnames of the line 墨哈谯笪
    "谯笪",  // 谯 and 笪, two single surnames of the line 墨哈谯笪
    "年爱",  // 年 and 爱, two single surnames of the line 年爱阳佟
    "阳佟",  // 阳 and 佟, two single surnames of the line 年爱阳佟
    "言福",  // 言 and 福, two single surnames after the compound 第五 in the line 第五言福
};

const int BuiltInSurnamePairCount = sizeof BuiltInSurnamePairs / sizeof BuiltInSurnamePairs[0];

bool IsPairOfSingleSurnames(std::string_view text)
{
    for (const char* pair : BuiltInSurnamePairs)
        if (text == pair) return true;
    return false;
}
