// The hidden stems of the twelve branches, the main stem first, as most almanacs print them.
#include "namegen/calendar/hidden_stems.h"

#include "namegen/calendar/stem_branch.h"

namespace {

// Stems by number: 甲0 乙1 丙2 丁3 戊4 己5 庚6 辛7 壬8 癸9.
const HiddenStems BranchHiddenStems[12] = {
    {1, {9, 0, 0}},  // 子 癸
    {3, {5, 9, 7}},  // 丑 己癸辛
    {3, {0, 2, 4}},  // 寅 甲丙戊
    {1, {1, 0, 0}},  // 卯 乙
    {3, {4, 1, 9}},  // 辰 戊乙癸
    {3, {2, 6, 4}},  // 巳 丙庚戊
    {2, {3, 5, 0}},  // 午 丁己
    {3, {5, 3, 1}},  // 未 己丁乙
    {3, {6, 8, 4}},  // 申 庚壬戊
    {1, {7, 0, 0}},  // 酉 辛
    {3, {4, 7, 3}},  // 戌 戊辛丁
    {2, {8, 0, 0}},  // 亥 壬甲
};

}  // namespace

HiddenStems HiddenStemsOf(uint8_t branch) { return BranchHiddenStems[branch % 12]; }

std::string HiddenStemsText(uint8_t branch)
{
    const HiddenStems hidden = HiddenStemsOf(branch);
    std::string text;
    for (uint8_t i = 0; i < hidden.count; ++i) text += StemName(hidden.stems[i]);
    return text;
}
