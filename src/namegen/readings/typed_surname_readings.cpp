// Known surnames outside the built-in table whose reading as a surname is not the one their
// characters read as elsewhere, reviewed by hand. Every reading is one that Unihan gives the
// character (kHanyuPinyin, kXHC1983, kTGHZ2013; Debian's unicode-data), though not first; the
// surnames are those of the 百家姓 (in chinese-poetry), the surname table of the pinyin-pro
// library (MIT licence) and the compound surnames of the histories. scripts/check-reading-tables
// checks every entry against Unihan.
#include "namegen/readings/typed_surname_readings.h"

const SurnameReading TypedSurnameReadings[] = {
    // Single surnames; the character's first reading in the comment.
    {"区", "ōu"},     // qū
    {"朴", "piáo"},   // pǔ
    {"覃", "qín"},    // tán
    {"种", "chóng"},  // zhǒng
    {"召", "shào"},   // zhào
    {"繁", "pó"},     // fán
    {"员", "yùn"},    // yuán
    {"祭", "zhài"},   // jì
    {"句", "gōu"},    // jù
    {"秘", "bì"},     // mì
    {"洗", "xiǎn"},   // xǐ
    {"折", "shé"},    // zhé
    {"过", "guō"},    // guò
    {"粘", "nián"},   // zhān
    {"炅", "guì"},    // jiǒng
    {"佴", "nài"},    // èr
    {"铅", "yán"},    // qiān
    {"重", "chóng"},  // zhòng
    {"颉", "xié"},    // jié
    {"乘", "shèng"},  // chéng
    {"哈", "hǎ"},     // hā
    {"要", "yāo"},    // yào
    {"占", "zhān"},   // zhàn
    {"拓", "tuò"},    // tà
    {"角", "jué"},    // jiǎo
    {"少", "shào"},   // shǎo
    {"番", "pān"},    // fān
    {"么", "yāo"},    // me
    {"肖", "xiāo"},   // xiào
    {"撒", "sǎ"},     // sā
    {"甯", "nìng"},   // níng
    {"六", "lù"},     // liù
    {"仆", "pú"},     // pū
    {"逢", "páng"},   // féng
    // Compound surnames; the characters' first readings in the comment.
    {"单于", "chányú"},            // dān yú
    {"爱新觉罗", "àixīnjuéluó"},   // luō
    {"句龙", "gōulóng"},           // jù
    {"句井", "gōujǐng"},           // jù
    {"仲长", "zhòngcháng"},        // zhǎng
    {"长鱼", "chángyú"},           // zhǎng
    {"长桑", "chángsāng"},         // zhǎng
    {"公乘", "gōngshèng"},         // chéng
    {"少正", "shàozhèng"},         // shǎo
    {"乐羊", "yuèyáng"},           // lè
    {"单父", "shànfǔ"},            // dān fù
    {"中行", "zhōngháng"},         // xíng
    {"皇父", "huángfǔ"},           // fù
    {"秃发", "tūfà"},              // fā
    {"纥干", "hégān"},             // gē gàn
    {"叱干", "chìgān"},            // gàn
    {"仆固", "púgù"},              // pū
};

const int32_t TypedSurnameReadingCount = sizeof TypedSurnameReadings / sizeof TypedSurnameReadings[0];

const char* FindTypedSurnameReading(const char* surname, uint32_t length)
{
    static const SurnameReadingIndex index(TypedSurnameReadings, TypedSurnameReadingCount);
    return index.Find(surname, length);
}
