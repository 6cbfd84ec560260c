// The reading of every built-in surname as a surname is read, reviewed by hand.
#include "namegen/readings/surname_readings.h"

#include <algorithm>
#include <cstring>
#include <string_view>

// One entry for each of the 481 distinct built-in surnames. Where a character has several
// readings, the one a surname takes (单 shàn, 曾 zēng, 翟 zhái, 尉迟 yùchí, 万俟 mòqí, ...),
// which is often not the character's most common reading.
const SurnameReading SurnameReadings[] = {
    {"赵", "zhào"}, {"钱", "qián"}, {"孙", "sūn"}, {"李", "lǐ"}, {"周", "zhōu"}, {"吴", "wú"},
    {"郑", "zhèng"}, {"王", "wáng"}, {"冯", "féng"}, {"陈", "chén"}, {"褚", "chǔ"}, {"卫", "wèi"},
    {"蒋", "jiǎng"}, {"沈", "shěn"}, {"韩", "hán"}, {"杨", "yáng"}, {"朱", "zhū"}, {"秦", "qín"},
    {"尤", "yóu"}, {"许", "xǔ"}, {"何", "hé"}, {"吕", "lǚ"}, {"施", "shī"}, {"张", "zhāng"},
    {"孔", "kǒng"}, {"曹", "cáo"}, {"严", "yán"}, {"华", "huà"}, {"金", "jīn"}, {"魏", "wèi"},
    {"陶", "táo"}, {"姜", "jiāng"}, {"戚", "qī"}, {"谢", "xiè"}, {"邹", "zōu"}, {"喻", "yù"},
    {"柏", "bǎi"}, {"水", "shuǐ"}, {"窦", "dòu"}, {"章", "zhāng"}, {"云", "yún"}, {"苏", "sū"},
    {"潘", "pān"}, {"葛", "gě"}, {"奚", "xī"}, {"范", "fàn"}, {"彭", "péng"}, {"郎", "láng"},
    {"鲁", "lǔ"}, {"韦", "wéi"}, {"昌", "chāng"}, {"马", "mǎ"}, {"苗", "miáo"}, {"凤", "fèng"},
    {"花", "huā"}, {"方", "fāng"}, {"俞", "yú"}, {"任", "rén"}, {"袁", "yuán"}, {"柳", "liǔ"},
    {"酆", "fēng"}, {"鲍", "bào"}, {"史", "shǐ"}, {"唐", "táng"}, {"费", "fèi"}, {"廉", "lián"},
    {"岑", "cén"}, {"薛", "xuē"}, {"雷", "léi"}, {"贺", "hè"}, {"倪", "ní"}, {"汤", "tāng"},
    {"滕", "téng"}, {"殷", "yīn"}, {"罗", "luó"}, {"毕", "bì"}, {"郝", "hǎo"}, {"邬", "wū"},
    {"安", "ān"}, {"常", "cháng"}, {"乐", "yuè"}, {"于", "yú"}, {"时", "shí"}, {"傅", "fù"},
    {"皮", "pí"}, {"卞", "biàn"}, {"齐", "qí"}, {"康", "kāng"}, {"伍", "wǔ"}, {"余", "yú"},
    {"元", "yuán"}, {"卜", "bǔ"}, {"顾", "gù"}, {"孟", "mèng"}, {"平", "píng"}, {"黄", "huáng"},
    {"和", "hé"}, {"穆", "mù"}, {"萧", "xiāo"}, {"尹", "yǐn"}, {"姚", "yáo"}, {"邵", "shào"},
    {"湛", "zhàn"}, {"汪", "wāng"}, {"祁", "qí"}, {"毛", "máo"}, {"禹", "yǔ"}, {"狄", "dí"},
    {"米", "mǐ"}, {"贝", "bèi"}, {"明", "míng"}, {"臧", "zāng"}, {"计", "jì"}, {"伏", "fú"},
    {"成", "chéng"}, {"戴", "dài"}, {"谈", "tán"}, {"宋", "sòng"}, {"茅", "máo"}, {"庞", "páng"},
    {"熊", "xióng"}, {"纪", "jǐ"}, {"舒", "shū"}, {"屈", "qū"}, {"项", "xiàng"}, {"祝", "zhù"},
    {"董", "dǒng"}, {"梁", "liáng"}, {"杜", "dù"}, {"阮", "ruǎn"}, {"蓝", "lán"}, {"闵", "mǐn"},
    {"席", "xí"}, {"季", "jì"}, {"麻", "má"}, {"强", "qiáng"}, {"贾", "jiǎ"}, {"路", "lù"},
    {"娄", "lóu"}, {"危", "wēi"}, {"江", "jiāng"}, {"童", "tóng"}, {"颜", "yán"}, {"郭", "guō"},
    {"梅", "méi"}, {"盛", "shèng"}, {"林", "lín"}, {"刁", "diāo"}, {"钟", "zhōng"}, {"徐", "xú"},
    {"邱", "qiū"}, {"骆", "luò"}, {"高", "gāo"}, {"夏", "xià"}, {"蔡", "cài"}, {"田", "tián"},
    {"樊", "fán"}, {"胡", "hú"}, {"凌", "líng"}, {"霍", "huò"}, {"虞", "yú"}, {"万", "wàn"},
    {"支", "zhī"}, {"柯", "kē"}, {"昝", "zǎn"}, {"管", "guǎn"}, {"卢", "lú"}, {"莫", "mò"},
    {"经", "jīng"}, {"房", "fáng"}, {"裘", "qiú"}, {"缪", "miào"}, {"干", "gān"}, {"解", "xiè"},
    {"应", "yīng"}, {"宗", "zōng"}, {"宣", "xuān"}, {"丁", "dīng"}, {"贲", "bēn"}, {"邓", "dèng"},
    {"郁", "yù"}, {"单", "shàn"}, {"杭", "háng"}, {"洪", "hóng"}, {"包", "bāo"}, {"诸", "zhū"},
    {"左", "zuǒ"}, {"石", "shí"}, {"崔", "cuī"}, {"吉", "jí"}, {"钮", "niǔ"}, {"龚", "gōng"},
    {"程", "chéng"}, {"嵇", "jī"}, {"邢", "xíng"}, {"滑", "huá"}, {"裴", "péi"}, {"陆", "lù"},
    {"荣", "róng"}, {"翁", "wēng"}, {"荀", "xún"}, {"羊", "yáng"}, {"於", "yū"}, {"惠", "huì"},
    {"甄", "zhēn"}, {"加", "jiā"}, {"封", "fēng"}, {"芮", "ruì"}, {"羿", "yì"}, {"储", "chǔ"},
    {"靳", "jìn"}, {"汲", "jí"}, {"邴", "bǐng"}, {"糜", "mí"}, {"松", "sōng"}, {"井", "jǐng"},
    {"段", "duàn"}, {"富", "fù"}, {"巫", "wū"}, {"乌", "wū"}, {"焦", "jiāo"}, {"巴", "bā"},
    {"弓", "gōng"}, {"牧", "mù"}, {"隗", "wěi"}, {"山", "shān"}, {"谷", "gǔ"}, {"车", "chē"},
    {"侯", "hóu"}, {"宓", "mì"}, {"蓬", "péng"}, {"全", "quán"}, {"郗", "xī"}, {"班", "bān"},
    {"仰", "yǎng"}, {"秋", "qiū"}, {"仲", "zhòng"}, {"伊", "yī"}, {"宫", "gōng"}, {"宁", "nìng"},
    {"仇", "qiú"}, {"栾", "luán"}, {"暴", "bào"}, {"甘", "gān"}, {"钭", "tǒu"}, {"厉", "lì"},
    {"戎", "róng"}, {"祖", "zǔ"}, {"武", "wǔ"}, {"符", "fú"}, {"刘", "liú"}, {"詹", "zhān"},
    {"束", "shù"}, {"龙", "lóng"}, {"叶", "yè"}, {"幸", "xìng"}, {"司", "sī"}, {"韶", "sháo"},
    {"郜", "gào"}, {"黎", "lí"}, {"蓟", "jì"}, {"薄", "bó"}, {"印", "yìn"}, {"宿", "sù"},
    {"白", "bái"}, {"怀", "huái"}, {"蒲", "pú"}, {"台", "tái"}, {"从", "cóng"}, {"鄂", "è"},
    {"索", "suǒ"}, {"咸", "xián"}, {"籍", "jí"}, {"赖", "lài"}, {"卓", "zhuó"}, {"蔺", "lìn"},
    {"屠", "tú"}, {"蒙", "méng"}, {"池", "chí"}, {"乔", "qiáo"}, {"阴", "yīn"}, {"胥", "xū"},
    {"能", "nài"}, {"苍", "cāng"}, {"双", "shuāng"}, {"闻", "wén"}, {"莘", "shēn"}, {"党", "dǎng"},
    {"翟", "zhái"}, {"谭", "tán"}, {"贡", "gòng"}, {"劳", "láo"}, {"逄", "páng"}, {"姬", "jī"},
    {"申", "shēn"}, {"扶", "fú"}, {"堵", "dǔ"}, {"冉", "rǎn"}, {"宰", "zǎi"}, {"郦", "lì"},
    {"雍", "yōng"}, {"郤", "xì"}, {"璩", "qú"}, {"桑", "sāng"}, {"桂", "guì"}, {"濮", "pú"},
    {"牛", "niú"}, {"寿", "shòu"}, {"通", "tōng"}, {"边", "biān"}, {"扈", "hù"}, {"燕", "yān"},
    {"冀", "jì"}, {"郏", "jiá"}, {"浦", "pǔ"}, {"尚", "shàng"}, {"农", "nóng"}, {"温", "wēn"},
    {"别", "bié"}, {"庄", "zhuāng"}, {"晏", "yàn"}, {"柴", "chái"}, {"瞿", "qú"}, {"阎", "yán"},
    {"充", "chōng"}, {"慕", "mù"}, {"连", "lián"}, {"茹", "rú"}, {"习", "xí"}, {"宦", "huàn"},
    {"艾", "ài"}, {"鱼", "yú"}, {"容", "róng"}, {"向", "xiàng"}, {"古", "gǔ"}, {"易", "yì"},
    {"慎", "shèn"}, {"戈", "gē"}, {"廖", "liào"}, {"庚", "gēng"}, {"终", "zhōng"}, {"暨", "jì"},
    {"居", "jū"}, {"衡", "héng"}, {"步", "bù"}, {"都", "dū"}, {"耿", "gěng"}, {"满", "mǎn"},
    {"弘", "hóng"}, {"匡", "kuāng"}, {"国", "guó"}, {"文", "wén"}, {"寇", "kòu"}, {"广", "guǎng"},
    {"禄", "lù"}, {"阙", "quē"}, {"东", "dōng"}, {"欧", "ōu"}, {"殳", "shū"}, {"沃", "wò"},
    {"利", "lì"}, {"蔚", "yù"}, {"越", "yuè"}, {"夔", "kuí"}, {"隆", "lóng"}, {"师", "shī"},
    {"巩", "gǒng"}, {"厍", "shè"}, {"聂", "niè"}, {"晁", "cháo"}, {"勾", "gōu"}, {"敖", "áo"},
    {"融", "róng"}, {"冷", "lěng"}, {"訾", "zī"}, {"辛", "xīn"}, {"阚", "kàn"}, {"那", "nā"},
    {"简", "jiǎn"}, {"饶", "ráo"}, {"空", "kōng"}, {"曾", "zēng"}, {"毋", "wú"}, {"沙", "shā"},
    {"乜", "niè"}, {"养", "yǎng"}, {"鞠", "jū"}, {"须", "xū"}, {"丰", "fēng"}, {"巢", "cháo"},
    {"关", "guān"}, {"蒯", "kuǎi"}, {"相", "xiàng"}, {"查", "zhā"}, {"后", "hòu"}, {"红", "hóng"},
    {"游", "yóu"}, {"竺", "zhú"}, {"权", "quán"}, {"逯", "lù"}, {"盖", "gě"}, {"益", "yì"},
    {"桓", "huán"}, {"公", "gōng"}, {"万俟", "mòqí"}, {"司马", "sīmǎ"}, {"上官", "shàngguān"}, {"欧阳", "ōuyáng"},
    {"夏侯", "xiàhóu"}, {"诸葛", "zhūgě"}, {"闻人", "wénrén"}, {"东方", "dōngfāng"}, {"赫连", "hèlián"}, {"皇甫", "huángfǔ"},
    {"尉迟", "yùchí"}, {"公羊", "gōngyáng"}, {"澹台", "tántái"}, {"公冶", "gōngyě"}, {"宗政", "zōngzhèng"}, {"濮阳", "púyáng"},
    {"淳于", "chúnyú"}, {"仲孙", "zhòngsūn"}, {"太叔", "tàishū"}, {"申屠", "shēntú"}, {"公孙", "gōngsūn"}, {"乐正", "yuèzhèng"},
    {"轩辕", "xuānyuán"}, {"令狐", "línghú"}, {"钟离", "zhōnglí"}, {"闾丘", "lǘqiū"}, {"长孙", "zhǎngsūn"}, {"慕容", "mùróng"},
    {"鲜于", "xiānyú"}, {"宇文", "yǔwén"}, {"司徒", "sītú"}, {"司空", "sīkōng"}, {"亓官", "qíguān"}, {"司寇", "sīkòu"},
    {"仉督", "zhǎngdū"}, {"子车", "zǐjū"}, {"颛孙", "zhuānsūn"}, {"端木", "duānmù"}, {"巫马", "wūmǎ"}, {"公西", "gōngxī"},
    {"漆雕", "qīdiāo"}, {"壤驷", "rǎngsì"}, {"公良", "gōngliáng"}, {"拓跋", "tuòbá"}, {"夹谷", "jiágǔ"}, {"宰父", "zǎifǔ"},
    {"谷梁", "gǔliáng"}, {"晋楚", "jìnchǔ"}, {"闫法", "yánfǎ"}, {"汝鄢", "rǔyān"}, {"涂钦", "túqīn"}, {"段干", "duàngān"},
    {"百里", "bǎilǐ"}, {"东郭", "dōngguō"}, {"南门", "nánmén"}, {"呼延", "hūyán"}, {"归海", "guīhǎi"}, {"羊舌", "yángshé"},
    {"微生", "wēishēng"}, {"岳帅", "yuèshuài"}, {"缑亢", "gōukàng"}, {"况後", "kuànghòu"}, {"有琴", "yǒuqín"}, {"梁丘", "liángqiū"},
    {"左丘", "zuǒqiū"}, {"东门", "dōngmén"}, {"西门", "xīmén"}, {"商牟", "shāngmóu"}, {"佘佴", "shénài"}, {"伯赏", "bóshǎng"},
    {"南宫", "nángōng"}, {"墨哈", "mòhā"}, {"谯笪", "qiáodá"}, {"年爱", "nián'ài"}, {"阳佟", "yángtóng"}, {"第五", "dìwǔ"},
    {"言福", "yánfú"},
};

const int32_t SurnameReadingCount = sizeof SurnameReadings / sizeof SurnameReadings[0];

SurnameReadingIndex::SurnameReadingIndex(const SurnameReading* entries, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) sorted_.push_back(&entries[i]);
    std::sort(sorted_.begin(), sorted_.end(), [](const SurnameReading* a, const SurnameReading* b) {
        return std::string_view(a->surname) < std::string_view(b->surname);
    });
}

const char* SurnameReadingIndex::Find(const char* surname, uint32_t length) const
{
    std::string_view key(surname, length);
    auto found = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                                  [](const SurnameReading* entry, std::string_view k) { return entry->surname < k; });
    if (found == sorted_.end() || (*found)->surname != key) return nullptr;
    return (*found)->reading;
}

const char* FindSurnameReading(const char* surname, uint32_t length)
{
    static const SurnameReadingIndex index(SurnameReadings, SurnameReadingCount);
    return index.Find(surname, length);
}
