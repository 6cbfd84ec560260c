// Characters that name an element themselves, a stem, a branch or a season, where their radical
// says another: the report would otherwise call 甲 earth. Each entry says why.
#include "namegen/elements/element_overrides.h"

const ElementOverride ElementOverrides[] = {
    {"甲", Wood, "天干"},   // the first stem, 阳木; its radical 田 would make it 土
    {"戊", Earth, "天干"},  // the fifth stem, 阳土; its radical 戈 would make it 金
    {"未", Earth, "地支"},  // the eighth branch, 土; its radical 木 would make it 木
    {"申", Metal, "地支"},  // the ninth branch, 金; its radical 田 would make it 土
    {"戌", Earth, "地支"},  // the eleventh branch, 土; its radical 戈 would make it 金
    {"春", Wood, "季节"},   // spring, the season of 木; its radical 日 would make it 火
    {"秋", Metal, "季节"},  // autumn, the season of 金; its radical 禾 would make it 木
};

const int32_t ElementOverrideCount = sizeof ElementOverrides / sizeof ElementOverrides[0];
