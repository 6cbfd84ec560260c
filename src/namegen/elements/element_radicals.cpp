// The radicals that give a character its element, each with the reason naming practice gives it
// that element. A radical not listed gives none. Left out on purpose, since naming practice splits
// on them: 玉 and 王 (96: 金 as a treasure, 土 as a stone), 月 and 肉 (74 and 130: 水 for the moon,
// 土 for flesh), 心 and 忄 (61: 火 by the organ's element, 金 in other lists), 米 (119), 糸 (120),
// 阝 (163 and 170), 酉 (164), 贝 (154) and the animals of the twelve branches.
#include "namegen/elements/element_radicals.h"

const ElementRadical ElementRadicals[] = {
    {85, Water},   // 水 and 氵: water itself
    {173, Water},  // 雨: rain is water falling; every radical list that names it gives 水
    {15, Water},   // 冫: ice, water frozen; the radical lists give 冰 凌 冬 水 (冬 the season of 水)
    {75, Wood},    // 木: wood itself
    {140, Wood},   // 艸 and 艹: grass and herbs, growing things
    {118, Wood},   // 竹: bamboo, a plant; the lists give 笑 笛 简 木 by it
    {115, Wood},   // 禾: grain standing in the field, a plant
    {86, Fire},    // 火 and 灬: fire itself
    {72, Fire},    // 日: the sun, the fire of the sky; the lists give 明 晓 昊 火 by it
    {167, Metal},  // 金 and 钅: metal itself
    {18, Metal},   // 刀 and 刂: a blade of metal
    {62, Metal},   // 戈: a weapon of bronze
    {32, Earth},   // 土: earth itself
    {46, Earth},   // 山: a mountain, raised earth
    {112, Earth},  // 石: stone, the substance of the earth
    {102, Earth},  // 田: a field, tilled earth
};

const int32_t ElementRadicalCount = sizeof ElementRadicals / sizeof ElementRadicals[0];
