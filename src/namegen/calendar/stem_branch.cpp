// The names and elements of the stems and branches, and the sixty pillars in order.
#include "namegen/calendar/stem_branch.h"

namespace {

const char* const ElementNames[5] = {"金", "木", "水", "火", "土"};
const char* const StemNames[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const BranchNames[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
// 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水.
const Element StemElements[10] = {Wood, Wood, Fire, Fire, Earth, Earth, Metal, Metal, Water, Water};
// 子 水, 丑 土, 寅卯 木, 辰 土, 巳午 火, 未 土, 申酉 金, 戌 土, 亥 水.
const Element BranchElements[12] = {Water, Earth, Wood, Wood, Earth, Fire, Fire, Earth, Metal, Metal, Earth, Water};

}  // namespace

const char* ElementName(Element element) { return ElementNames[element % 5]; }
const char* StemName(uint8_t stem) { return StemNames[stem % 10]; }
const char* BranchName(uint8_t branch) { return BranchNames[branch % 12]; }
Element StemElement(uint8_t stem) { return StemElements[stem % 10]; }
Element BranchElement(uint8_t branch) { return BranchElements[branch % 12]; }

Pillar SexagenaryPillar(int64_t n)
{
    const int64_t index = ((n % 60) + 60) % 60;
    return Pillar{uint8_t(index % 10), uint8_t(index % 12)};
}
