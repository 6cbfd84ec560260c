// The compound surnames of the histories that the built-in table lacks and that read as their
// characters do (those that read otherwise, 单于 chányú and the like, are in the typed surnames'
// readings and count as well). Each is a family name borne by people of record, named beside it.
#include "namegen/names/typed_compound_surnames.h"

const char* const TypedCompoundSurnames[] = {
    "独孤",  // 独孤信 of the Western Wei, and the empresses of the Sui and Tang descended from him
    "贺兰",  // 贺兰进明, the Tang general and poet
    "尔朱",  // 尔朱荣, the Northern Wei regent
    "斛律",  // 斛律光, the Northern Qi general
    "完颜",  // 完颜阿骨打, the founder of the Jin; a surname still borne today
    "纳兰",  // 纳兰性德, the Qing poet
    "达奚",  // 达奚武, the Western Wei and Northern Zhou general
    "乞伏",  // 乞伏国仁, the founder of the Western Qin
    "沮渠",  // 沮渠蒙逊, the ruler of the Northern Liang
    "步六孤",  // 步六孤 of the Northern Wei, the clan later written 陆
    "侯莫陈",  // 侯莫陈崇, one of the eight pillars of the Western Wei
    "叶赫那拉",  // the Manchu clan of the Qing empresses
    "钮祜禄",  // the Manchu clan of the Qing consorts and of 和珅
};

const int TypedCompoundSurnameCount = sizeof TypedCompoundSurnames / sizeof TypedCompoundSurnames[0];
