// The built-in name tables: their texts, their loading and release, and their resolved forms.
#include "namegen/names/name_tables.h"

#include <memory>
#include <utility>
#include <vector>

#include "runtime/text/split_text.h"

// The three tables as the program ships them, entries separated by commas. The order and the
// repetitions are part of the data: a draw picks a position.
const char MaleGivenCharsSource[] =
    "伟,刚,勇,毅,俊,峰,强,军,平,保,东,文,辉,力,明,永,健,世,广,志,义,兴,良,海,山,仁,波,宁,贵,福,"
    "生,龙,元,全,国,胜,学,祥,才,发,武,新,利,清,飞,彬,富,顺,信,子,杰,涛,昌,成,康,星,光,天,达,安,"
    "岩,中,茂,进,林,有,坚,和,彪,博,诚,先,敬,震,振,壮,会,思,群,豪,心,邦,承,乐,绍,功,松,善,厚,庆,"
    "磊,民,友,裕,河,哲,江,超,浩,亮,政,谦,亨,奇,固,之,轮,翰,朗,伯,宏,言,若,鸣,朋,斌,梁,栋,维,启,"
    "克,伦,翔,旭,鹏,泽,晨,辰,士,以,建,家,致,树,炎,德,行,时,泰,盛,雄,琛,钧,冠,策,腾,楠,榕,风,航,"
    "弘,发,武,新,利,清,飞,彬,富,顺,信,子,杰,涛,昌,成,康,星,光,天,达,安,岩,中,茂,进,林,有,坚,和,"
    "彪,博,诚,先,敬,震,振,壮,会,思,伟,刚,勇,毅,俊,峰,强,军,平,保,东,文,辉,力,明,永,健,世,广,志,"
    "义,兴,良,海,山,仁,波,宁,贵,福,生,龙,元,全,国,胜,学,祥,才,群,豪,心,邦,承,乐,绍,功,松,善,厚,"
    "庆,磊,栋,维,启,克,伦,翔,旭,鹏,泽,晨,辰,士,以,建,家,致,树,炎,德,行,时,泰,盛,雄,琛,钧,民,友,"
    "裕,河,哲,江,超,浩,亮,政,谦,亨,奇,固,之,轮,翰,朗,伯,宏,言,若,鸣,朋,斌,梁,冠,策,腾,楠,榕,风,"
    "航,弘";

const char FemaleGivenCharsSource[] =
    "秀,娟,英,华,慧,巧,美,娜,静,淑,惠,珠,翠,雅,芝,玉,萍,红,娥,玲,芬,芳,燕,彩,春,菊,兰,凤,洁,梅,"
    "琳,素,云,莲,真,环,雪,荣,爱,妹,霞,香,月,莺,媛,艳,瑞,凡,佳,嘉,琼,勤,珍,贞,莉,桂,娣,叶,璧,璐,"
    "娅,琦,晶,妍,茜,秋,珊,莎,锦,黛,青,倩,婷,姣,婉,娴,瑾,颖,露,瑶,怡,婵,雁,蓓,纨,仪,荷,丹,蓉,眉,"
    "君,琴,蕊,薇,菁,梦,岚,苑,婕,馨,瑗,琰,韵,融,园,艺,咏,卿,聪,澜,纯,毓,悦,昭,冰,爽,琬,茗,羽,希,"
    "宁,欣,飘,育,滢,馥,筠,柔,竹,霭,凝,晓,欢,霄,枫,芸,菲,寒,伊,亚,宜,可,姬,舒,影,荔,枝,思,丽,园,"
    "艺,咏,卿,聪,澜,纯,毓,悦,昭,冰,爽,琬,茗,羽,希,宁,欣,飘,育,滢,馥,筠,柔,竹,霭,凝,晓,欢,霄,枫,"
    "芸,菲,寒,伊,亚,宜,可,姬,秀,娟,英,华,慧,巧,美,娜,静,淑,惠,珠,翠,雅,芝,玉,萍,红,娥,玲,芬,芳,"
    "燕,彩,春,菊,露,瑶,怡,婵,雁,蓓,纨,仪,荷,丹,蓉,眉,君,琴,蕊,薇,菁,梦,岚,苑,婕,馨,瑗,琰,韵,融,"
    "兰,凤,洁,梅,琳,素,云,莲,真,环,雪,荣,爱,妹,霞,香,月,莺,媛,艳,瑞,凡,佳,嘉,琼,勤,舒,影,荔,枝,"
    "思,丽,璧,璐,娅,琦,晶,妍,茜,秋,珊,莎,锦,黛,青,倩,婷,姣,婉,娴,瑾,颖,露,瑶,怡,婵,雁,蓓,纨,仪,"
    "荷,丹,蓉,眉,君,琴,蕊,薇,菁,梦,岚,苑,婕,馨,瑗,琰,韵,融,珍,贞,莉,桂,娣,叶";

// Seven entries first shipped with a wrong character of the same sound (殴 for 欧, 粱 for 梁, 堪 for
// 湛, 咎 for 昝, 谷粱, 拓拔, 妫海 for 谷梁, 拓跋, 归海) and are mended in their places.
const char SurnamesSource[] =
    "赵,钱,孙,李,周,吴,郑,王,冯,陈,褚,卫,蒋,沈,韩,杨,朱,秦,尤,许,何,吕,施,张,孔,曹,严,华,金,魏,"
    "陶,姜,戚,谢,邹,喻,柏,水,窦,章,云,苏,潘,葛,奚,范,彭,郎,鲁,韦,昌,马,苗,凤,花,方,俞,任,袁,柳,"
    "酆,鲍,史,唐,费,廉,岑,薛,雷,贺,倪,汤,滕,殷,罗,毕,郝,邬,安,常,乐,于,时,傅,皮,卞,齐,康,伍,余,"
    "元,卜,顾,孟,平,黄,和,穆,萧,尹,姚,邵,湛,汪,祁,毛,禹,狄,米,贝,明,臧,计,伏,成,戴,谈,宋,茅,庞,"
    "熊,纪,舒,屈,项,祝,董,梁,杜,阮,蓝,闵,席,季,麻,强,贾,路,娄,危,江,童,颜,郭,梅,盛,林,刁,钟,徐,"
    "邱,骆,高,夏,蔡,田,樊,胡,凌,霍,虞,万,支,柯,昝,管,卢,莫,经,房,裘,缪,干,解,应,宗,宣,丁,贲,邓,"
    "郁,单,杭,洪,包,诸,左,石,崔,吉,钮,龚,程,嵇,邢,滑,裴,陆,荣,翁,荀,羊,於,惠,甄,魏,加,封,芮,羿,"
    "储,靳,汲,邴,糜,松,井,段,富,巫,乌,焦,巴,弓,牧,隗,山,谷,车,侯,宓,蓬,全,郗,班,仰,秋,仲,伊,宫,"
    "宁,仇,栾,暴,甘,钭,厉,戎,祖,武,符,刘,姜,詹,束,龙,叶,幸,司,韶,郜,黎,蓟,薄,印,宿,白,怀,蒲,台,"
    "从,鄂,索,咸,籍,赖,卓,蔺,屠,蒙,池,乔,阴,郁,胥,能,苍,双,闻,莘,党,翟,谭,贡,劳,逄,姬,申,扶,堵,"
    "冉,宰,郦,雍,郤,璩,桑,桂,濮,牛,寿,通,边,扈,燕,冀,郏,浦,尚,农,温,别,庄,晏,柴,瞿,阎,充,慕,连,"
    "茹,习,宦,艾,鱼,容,向,古,易,慎,戈,廖,庚,终,暨,居,衡,步,都,耿,满,弘,匡,国,文,寇,广,禄,阙,东,"
    "欧,殳,沃,利,蔚,越,夔,隆,师,巩,厍,聂,晁,勾,敖,融,冷,訾,辛,阚,那,简,饶,空,曾,毋,沙,乜,养,鞠,"
    "须,丰,巢,关,蒯,相,查,后,江,红,游,竺,权,逯,盖,益,桓,公,万俟,司马,上官,欧阳,夏侯,诸葛,闻人,东方,赫连,皇甫,尉迟,公羊,"
    "澹台,公冶,宗政,濮阳,淳于,仲孙,太叔,申屠,公孙,乐正,轩辕,令狐,钟离,闾丘,长孙,慕容,鲜于,宇文,司徒,司空,亓官,司寇,仉督,子车,颛孙,端木,巫马,公西,漆雕,乐正,"
    "壤驷,公良,拓跋,夹谷,宰父,谷梁,晋楚,闫法,汝鄢,涂钦,段干,百里,东郭,南门,呼延,归海,羊舌,微生,岳帅,缑亢,况後,有琴,梁丘,左丘,东门,西门,商牟,佘佴,伯赏,南宫,"
    "墨哈,谯笪,年爱,阳佟,第五,言福";

ArrayValue MaleGivenChars;
ArrayValue FemaleGivenChars;
ArrayValue Surnames;

namespace {

// One resolved table for each way of showing it.
struct ResolvedVariants {
    std::vector<std::pair<ShownForm, std::unique_ptr<ResolvedTable>>> tables;

    const ResolvedTable& Of(ArrayValue table, ReadingKind reading, ShownForm shown)
    {
        for (const auto& [form, resolved] : tables)
            if (form == shown) return *resolved;
        return *tables.emplace_back(shown, std::make_unique<ResolvedTable>(table, reading, shown)).second;
    }
};

ResolvedVariants surnames, maleGiven, femaleGiven;

// What was resolved from the tables, dropped whenever they are about to change.
void ForgetResolvedTables()
{
    surnames.tables.clear();
    maleGiven.tables.clear();
    femaleGiven.tables.clear();
}

}  // namespace

const ResolvedTable& ResolvedSurnames(ShownForm shown) { return surnames.Of(Surnames, ReadingKind::Surname, shown); }

const ResolvedTable& ResolvedGivenChars(bool isMale, ShownForm shown)
{
    return isMale ? maleGiven.Of(MaleGivenChars, ReadingKind::GivenName, shown)
                  : femaleGiven.Of(FemaleGivenChars, ReadingKind::GivenName, shown);
}

void CreateEmptyNameTables()
{
    ForgetResolvedTables();
    MaleGivenChars = CreateEmptyArray();
    FemaleGivenChars = CreateEmptyArray();
    Surnames = CreateEmptyArray();
}

namespace {

void LoadTable(ArrayValue& table, const char* source)
{
    ReplaceArray(table, SplitText(source), ElementOwnership::OwnsElements);
}

void ReleaseTable(ArrayValue& table)
{
    ReleaseArray(table, ElementOwnership::OwnsElements);
    table = nullptr;
}

}  // namespace

void LoadNameTables()
{
    ForgetResolvedTables();
    LoadTable(MaleGivenChars, MaleGivenCharsSource);
    LoadTable(FemaleGivenChars, FemaleGivenCharsSource);
    LoadTable(Surnames, SurnamesSource);
}

void ReleaseNameTables()
{
    ForgetResolvedTables();
    ReleaseTable(MaleGivenChars);
    ReleaseTable(FemaleGivenChars);
    ReleaseTable(Surnames);
}
