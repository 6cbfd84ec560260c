// The loaded tables against an independent copy, and their ownership on the heap.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "namegen/names/name_tables.h"
#include "runtime/text/text.h"
#include "support/gbk.h"
#include "support/heap_census.h"

namespace {

// An independent copy of the tables, spelled in UTF-8 here and converted to code page 936 at
// run time: a typo in either copy fails.
const char8_t MaleGivenUtf8[] =
    u8"伟,刚,勇,毅,俊,峰,强,军,平,保,东,文,辉,力,明,永,健,世,广,志,义,兴,良,海,山,仁,波,宁,贵,福,"
    u8"生,龙,元,全,国,胜,学,祥,才,发,武,新,利,清,飞,彬,富,顺,信,子,杰,涛,昌,成,康,星,光,天,达,安,"
    u8"岩,中,茂,进,林,有,坚,和,彪,博,诚,先,敬,震,振,壮,会,思,群,豪,心,邦,承,乐,绍,功,松,善,厚,庆,"
    u8"磊,民,友,裕,河,哲,江,超,浩,亮,政,谦,亨,奇,固,之,轮,翰,朗,伯,宏,言,若,鸣,朋,斌,梁,栋,维,启,"
    u8"克,伦,翔,旭,鹏,泽,晨,辰,士,以,建,家,致,树,炎,德,行,时,泰,盛,雄,琛,钧,冠,策,腾,楠,榕,风,航,"
    u8"弘,发,武,新,利,清,飞,彬,富,顺,信,子,杰,涛,昌,成,康,星,光,天,达,安,岩,中,茂,进,林,有,坚,和,"
    u8"彪,博,诚,先,敬,震,振,壮,会,思,伟,刚,勇,毅,俊,峰,强,军,平,保,东,文,辉,力,明,永,健,世,广,志,"
    u8"义,兴,良,海,山,仁,波,宁,贵,福,生,龙,元,全,国,胜,学,祥,才,群,豪,心,邦,承,乐,绍,功,松,善,厚,"
    u8"庆,磊,栋,维,启,克,伦,翔,旭,鹏,泽,晨,辰,士,以,建,家,致,树,炎,德,行,时,泰,盛,雄,琛,钧,民,友,"
    u8"裕,河,哲,江,超,浩,亮,政,谦,亨,奇,固,之,轮,翰,朗,伯,宏,言,若,鸣,朋,斌,梁,冠,策,腾,楠,榕,风,"
    u8"航,弘";

const char8_t FemaleGivenUtf8[] =
    u8"秀,娟,英,华,慧,巧,美,娜,静,淑,惠,珠,翠,雅,芝,玉,萍,红,娥,玲,芬,芳,燕,彩,春,菊,兰,凤,洁,梅,"
    u8"琳,素,云,莲,真,环,雪,荣,爱,妹,霞,香,月,莺,媛,艳,瑞,凡,佳,嘉,琼,勤,珍,贞,莉,桂,娣,叶,璧,璐,"
    u8"娅,琦,晶,妍,茜,秋,珊,莎,锦,黛,青,倩,婷,姣,婉,娴,瑾,颖,露,瑶,怡,婵,雁,蓓,纨,仪,荷,丹,蓉,眉,"
    u8"君,琴,蕊,薇,菁,梦,岚,苑,婕,馨,瑗,琰,韵,融,园,艺,咏,卿,聪,澜,纯,毓,悦,昭,冰,爽,琬,茗,羽,希,"
    u8"宁,欣,飘,育,滢,馥,筠,柔,竹,霭,凝,晓,欢,霄,枫,芸,菲,寒,伊,亚,宜,可,姬,舒,影,荔,枝,思,丽,园,"
    u8"艺,咏,卿,聪,澜,纯,毓,悦,昭,冰,爽,琬,茗,羽,希,宁,欣,飘,育,滢,馥,筠,柔,竹,霭,凝,晓,欢,霄,枫,"
    u8"芸,菲,寒,伊,亚,宜,可,姬,秀,娟,英,华,慧,巧,美,娜,静,淑,惠,珠,翠,雅,芝,玉,萍,红,娥,玲,芬,芳,"
    u8"燕,彩,春,菊,露,瑶,怡,婵,雁,蓓,纨,仪,荷,丹,蓉,眉,君,琴,蕊,薇,菁,梦,岚,苑,婕,馨,瑗,琰,韵,融,"
    u8"兰,凤,洁,梅,琳,素,云,莲,真,环,雪,荣,爱,妹,霞,香,月,莺,媛,艳,瑞,凡,佳,嘉,琼,勤,舒,影,荔,枝,"
    u8"思,丽,璧,璐,娅,琦,晶,妍,茜,秋,珊,莎,锦,黛,青,倩,婷,姣,婉,娴,瑾,颖,露,瑶,怡,婵,雁,蓓,纨,仪,"
    u8"荷,丹,蓉,眉,君,琴,蕊,薇,菁,梦,岚,苑,婕,馨,瑗,琰,韵,融,珍,贞,莉,桂,娣,叶";

// The surnames as they first shipped, seven of them misspelt; the table holds them mended.
const char8_t SurnamesAsFirstShippedUtf8[] =
    u8"赵,钱,孙,李,周,吴,郑,王,冯,陈,褚,卫,蒋,沈,韩,杨,朱,秦,尤,许,何,吕,施,张,孔,曹,严,华,金,魏,"
    u8"陶,姜,戚,谢,邹,喻,柏,水,窦,章,云,苏,潘,葛,奚,范,彭,郎,鲁,韦,昌,马,苗,凤,花,方,俞,任,袁,柳,"
    u8"酆,鲍,史,唐,费,廉,岑,薛,雷,贺,倪,汤,滕,殷,罗,毕,郝,邬,安,常,乐,于,时,傅,皮,卞,齐,康,伍,余,"
    u8"元,卜,顾,孟,平,黄,和,穆,萧,尹,姚,邵,堪,汪,祁,毛,禹,狄,米,贝,明,臧,计,伏,成,戴,谈,宋,茅,庞,"
    u8"熊,纪,舒,屈,项,祝,董,粱,杜,阮,蓝,闵,席,季,麻,强,贾,路,娄,危,江,童,颜,郭,梅,盛,林,刁,钟,徐,"
    u8"邱,骆,高,夏,蔡,田,樊,胡,凌,霍,虞,万,支,柯,咎,管,卢,莫,经,房,裘,缪,干,解,应,宗,宣,丁,贲,邓,"
    u8"郁,单,杭,洪,包,诸,左,石,崔,吉,钮,龚,程,嵇,邢,滑,裴,陆,荣,翁,荀,羊,於,惠,甄,魏,加,封,芮,羿,"
    u8"储,靳,汲,邴,糜,松,井,段,富,巫,乌,焦,巴,弓,牧,隗,山,谷,车,侯,宓,蓬,全,郗,班,仰,秋,仲,伊,宫,"
    u8"宁,仇,栾,暴,甘,钭,厉,戎,祖,武,符,刘,姜,詹,束,龙,叶,幸,司,韶,郜,黎,蓟,薄,印,宿,白,怀,蒲,台,"
    u8"从,鄂,索,咸,籍,赖,卓,蔺,屠,蒙,池,乔,阴,郁,胥,能,苍,双,闻,莘,党,翟,谭,贡,劳,逄,姬,申,扶,堵,"
    u8"冉,宰,郦,雍,郤,璩,桑,桂,濮,牛,寿,通,边,扈,燕,冀,郏,浦,尚,农,温,别,庄,晏,柴,瞿,阎,充,慕,连,"
    u8"茹,习,宦,艾,鱼,容,向,古,易,慎,戈,廖,庚,终,暨,居,衡,步,都,耿,满,弘,匡,国,文,寇,广,禄,阙,东,"
    u8"殴,殳,沃,利,蔚,越,夔,隆,师,巩,厍,聂,晁,勾,敖,融,冷,訾,辛,阚,那,简,饶,空,曾,毋,沙,乜,养,鞠,"
    u8"须,丰,巢,关,蒯,相,查,后,江,红,游,竺,权,逯,盖,益,桓,公,万俟,司马,上官,欧阳,夏侯,诸葛,闻人,东方,赫连,皇甫,尉迟,公羊,"
    u8"澹台,公冶,宗政,濮阳,淳于,仲孙,太叔,申屠,公孙,乐正,轩辕,令狐,钟离,闾丘,长孙,慕容,鲜于,宇文,司徒,司空,亓官,司寇,仉督,子车,颛孙,端木,巫马,公西,漆雕,乐正,"
    u8"壤驷,公良,拓拔,夹谷,宰父,谷粱,晋楚,闫法,汝鄢,涂钦,段干,百里,东郭,南门,呼延,妫海,羊舌,微生,岳帅,缑亢,况後,有琴,梁丘,左丘,东门,西门,商牟,佘佴,伯赏,南宫,"
    u8"墨哈,谯笪,年爱,阳佟,第五,言福";

// A wrong character of the same sound, and the surname it stands for.
struct Mend {
    const char8_t* misspelt;
    const char8_t* surname;
};

const Mend mends[] = {
    {u8"殴", u8"欧"}, {u8"粱", u8"梁"}, {u8"堪", u8"湛"}, {u8"咎", u8"昝"},
    {u8"谷粱", u8"谷梁"}, {u8"拓拔", u8"拓跋"}, {u8"妫海", u8"归海"},
};

std::vector<std::string> Entries(const char8_t* utf8)
{
    std::vector<std::string> entries;
    std::string text = Gbk(utf8);
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        entries.push_back(text.substr(start, comma - start));
    entries.push_back(text.substr(start));
    return entries;
}

// The first-shipped surnames with the seven mends made.
std::vector<std::string> MendedSurnames()
{
    std::vector<std::string> entries = Entries(SurnamesAsFirstShippedUtf8);
    for (const Mend& mend : mends)
        for (std::string& entry : entries)
            if (entry == Gbk(mend.misspelt)) entry = Gbk(mend.surname);
    return entries;
}

std::vector<std::string> Contents(ArrayValue table)
{
    std::vector<std::string> contents;
    for (int i = 1; i <= ArrayElementCount(table); ++i) contents.push_back(ArrayElementAt<TextValue>(table, i));
    return contents;
}

class NameTables : public testing::Test {
protected:
    void SetUp() override
    {
        CreateEmptyNameTables();
        LoadNameTables();
    }
    void TearDown() override { ReleaseNameTables(); }
};

TEST_F(NameTables, HoldEveryEntryInOrderWithItsRepetitions)
{
    struct Case {
        const char* name;
        ArrayValue table;
        std::vector<std::string> copy;
        int count;
    };
    const Case cases[] = {
        {"male", MaleGivenChars, Entries(MaleGivenUtf8), 302},
        {"female", FemaleGivenChars, Entries(FemaleGivenUtf8), 324},
        {"surnames", Surnames, MendedSurnames(), 486},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArrayElementCount(c.table), c.count);
        const std::vector<std::string>& expected = c.copy;
        ASSERT_EQ(expected.size(), size_t(c.count));
        std::vector<std::string> actual = Contents(c.table);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(actual[i], expected[i]) << "element " << i + 1 << ": " << Utf8(actual[i]);
    }
}

// Each misspelt surname was once in the table, at one place, and is now mended there; no other
// entry differs from the first-shipped table.
TEST_F(NameTables, TheSevenMisspeltSurnamesAreMendedAndNothingElse)
{
    std::vector<std::string> shipped = Entries(SurnamesAsFirstShippedUtf8), now = Contents(Surnames);
    ASSERT_EQ(now.size(), shipped.size());
    for (const Mend& mend : mends) {
        SCOPED_TRACE(Utf8(Gbk(mend.surname)));
        EXPECT_EQ(std::count(shipped.begin(), shipped.end(), Gbk(mend.misspelt)), 1);
        EXPECT_EQ(std::count(now.begin(), now.end(), Gbk(mend.misspelt)), 0);
        EXPECT_EQ(std::count(shipped.begin(), shipped.end(), Gbk(mend.surname)), 0);
        auto at = std::find(shipped.begin(), shipped.end(), Gbk(mend.misspelt)) - shipped.begin();
        EXPECT_EQ(now[at], Gbk(mend.surname));
    }
    int changed = 0;
    for (size_t i = 0; i < now.size(); ++i) changed += now[i] != shipped[i];
    EXPECT_EQ(changed, 7);
    EXPECT_EQ(std::set<std::string>(now.begin(), now.end()).size(), 481u);
}

TEST_F(NameTables, SourcesAreTheShippedGbkTexts)
{
    EXPECT_EQ(TextLength(MaleGivenCharsSource), 905);
    EXPECT_EQ(TextLength(FemaleGivenCharsSource), 971);
    EXPECT_EQ(TextLength(SurnamesSource), 1613);
    EXPECT_EQ(std::string(SurnamesSource).substr(0, 5), Gbk(u8"赵,钱"));
}

TEST_F(NameTables, GivenNamesAreOneCharacterAndSurnamesOneOrTwo)
{
    for (int i = 1; i <= 302; ++i) ASSERT_EQ(TextLength(ArrayElementAt<TextValue>(MaleGivenChars, i)), 2) << i;
    for (int i = 1; i <= 324; ++i) ASSERT_EQ(TextLength(ArrayElementAt<TextValue>(FemaleGivenChars, i)), 2) << i;
    for (int i = 1; i <= 486; ++i) {
        int length = TextLength(ArrayElementAt<TextValue>(Surnames, i));
        ASSERT_EQ(length, i <= 408 ? 2 : 4) << i;
    }
}

TEST_F(NameTables, LandmarkEntries)
{
    struct Case {
        ArrayValue* table;
        int index;
        const char8_t* entry;
    };
    const Case cases[] = {
        {&MaleGivenChars, 1, u8"伟"},   {&MaleGivenChars, 151, u8"弘"}, {&MaleGivenChars, 152, u8"发"},
        {&MaleGivenChars, 302, u8"弘"}, {&FemaleGivenChars, 1, u8"秀"}, {&FemaleGivenChars, 324, u8"叶"},
        {&Surnames, 1, u8"赵"},         {&Surnames, 30, u8"魏"},        {&Surnames, 206, u8"魏"},
        {&Surnames, 408, u8"公"},       {&Surnames, 409, u8"万俟"},     {&Surnames, 486, u8"言福"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ArrayElementAt<TextValue>(*c.table, c.index), Gbk(c.entry));
    }
}

TEST(NameTablesLifetime, LoadingTwiceAndReleasingLeaveNoBlockBehind)
{
    int before = LiveHeapBlocks();
    CreateEmptyNameTables();
    EXPECT_EQ(ArrayElementCount(MaleGivenChars), 0);
    EXPECT_EQ(LiveHeapBlocks(), before + 3);

    LoadNameTables();
    int loaded = LiveHeapBlocks();
    EXPECT_EQ(loaded, before + 3 + 302 + 324 + 486);
    std::vector<std::string> first = Contents(Surnames);

    LoadNameTables();
    EXPECT_EQ(LiveHeapBlocks(), loaded);
    EXPECT_EQ(Contents(Surnames), first);
    EXPECT_EQ(ArrayElementCount(FemaleGivenChars), 324);

    ReleaseNameTables();
    EXPECT_EQ(LiveHeapBlocks(), before);
}

}  // namespace
