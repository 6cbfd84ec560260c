// The surname table: one reading for each distinct built-in surname, the polyphonic ones pinned,
// every other one read as its characters are.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/loaded_name_tables.h"
#include "namegen/readings/name_reading.h"
#include "namegen/readings/surname_readings.h"
#include "namegen/readings/typed_surname_readings.h"
#include "runtime/text/text.h"
#include "support/gbk.h"

namespace {

struct Pin {
    const char8_t* surname;
    const char8_t* reading;
};

// Every built-in surname with a character that has more than one reading, and every one read
// otherwise than its characters, read as a surname.
const Pin polyphonic[] = {
    {u8"王", u8"wáng"}, {u8"冯", u8"féng"}, {u8"褚", u8"chǔ"}, {u8"沈", u8"shěn"}, {u8"华", u8"huà"}, {u8"陶", u8"táo"},
    {u8"柏", u8"bǎi"}, {u8"葛", u8"gě"}, {u8"郎", u8"láng"}, {u8"俞", u8"yú"}, {u8"任", u8"rén"}, {u8"汤", u8"tāng"},
    {u8"殷", u8"yīn"}, {u8"罗", u8"luó"}, {u8"乐", u8"yuè"}, {u8"齐", u8"qí"}, {u8"卜", u8"bǔ"}, {u8"和", u8"hé"},
    {u8"纪", u8"jǐ"}, {u8"蓝", u8"lán"}, {u8"麻", u8"má"}, {u8"强", u8"qiáng"}, {u8"贾", u8"jiǎ"}, {u8"盛", u8"shèng"},
    {u8"万", u8"wàn"}, {u8"莫", u8"mò"}, {u8"经", u8"jīng"}, {u8"缪", u8"miào"}, {u8"干", u8"gān"}, {u8"解", u8"xiè"},
    {u8"应", u8"yīng"}, {u8"丁", u8"dīng"}, {u8"贲", u8"bēn"}, {u8"单", u8"shàn"}, {u8"石", u8"shí"}, {u8"陆", u8"lù"},
    {u8"於", u8"yū"}, {u8"汲", u8"jí"}, {u8"糜", u8"mí"}, {u8"乌", u8"wū"}, {u8"隗", u8"wěi"}, {u8"谷", u8"gǔ"},
    {u8"车", u8"chē"}, {u8"侯", u8"hóu"}, {u8"宓", u8"mì"}, {u8"宁", u8"nìng"}, {u8"仇", u8"qiú"}, {u8"暴", u8"bào"},
    {u8"钭", u8"tǒu"}, {u8"叶", u8"yè"}, {u8"薄", u8"bó"}, {u8"宿", u8"sù"}, {u8"台", u8"tái"}, {u8"从", u8"cóng"},
    {u8"卓", u8"zhuó"}, {u8"蒙", u8"méng"}, {u8"莘", u8"shēn"}, {u8"翟", u8"zhái"}, {u8"通", u8"tōng"}, {u8"边", u8"biān"},
    {u8"燕", u8"yān"}, {u8"别", u8"bié"}, {u8"瞿", u8"qú"}, {u8"艾", u8"ài"}, {u8"都", u8"dū"}, {u8"广", u8"guǎng"},
    {u8"阙", u8"quē"}, {u8"蔚", u8"yù"}, {u8"隆", u8"lóng"}, {u8"勾", u8"gōu"}, {u8"訾", u8"zī"}, {u8"阚", u8"kàn"},
    {u8"那", u8"nā"}, {u8"空", u8"kōng"}, {u8"曾", u8"zēng"}, {u8"沙", u8"shā"}, {u8"乜", u8"niè"}, {u8"相", u8"xiàng"},
    {u8"查", u8"zhā"}, {u8"红", u8"hóng"}, {u8"盖", u8"gě"}, {u8"万俟", u8"mòqí"}, {u8"上官", u8"shàngguān"},
    {u8"尉迟", u8"yùchí"}, {u8"澹台", u8"tántái"}, {u8"乐正", u8"yuèzhèng"}, {u8"令狐", u8"línghú"},
    {u8"长孙", u8"zhǎngsūn"}, {u8"鲜于", u8"xiānyú"}, {u8"子车", u8"zǐjū"}, {u8"拓跋", u8"tuòbá"}, {u8"夹谷", u8"jiágǔ"},
    {u8"宰父", u8"zǎifǔ"}, {u8"谷梁", u8"gǔliáng"}, {u8"段干", u8"duàngān"}, {u8"百里", u8"bǎilǐ"}, {u8"南门", u8"nánmén"},
    {u8"有琴", u8"yǒuqín"}, {u8"商牟", u8"shāngmóu"}, {u8"佘佴", u8"shénài"}, {u8"伯赏", u8"bóshǎng"},
    {u8"南宫", u8"nángōng"}, {u8"墨哈", u8"mòhā"}, {u8"谯笪", u8"qiáodá"}, {u8"年爱", u8"nián'ài"},
    {u8"言福", u8"yánfú"}, {u8"诸葛", u8"zhūgě"}, {u8"公羊", u8"gōngyáng"}, {u8"皇甫", u8"huángfǔ"},
    {u8"呼延", u8"hūyán"}, {u8"羊舌", u8"yángshé"}, {u8"况後", u8"kuànghòu"}, {u8"夏侯", u8"xiàhóu"},
    {u8"司空", u8"sīkōng"}, {u8"能", u8"nài"},
};

using SurnameReadingsTest = LoadedNameTables;

TEST_F(SurnameReadingsTest, EveryDistinctBuiltInSurnameHasExactlyOneReading)
{
    std::set<std::string> builtIn;
    for (int32_t i = 1; i <= ArrayElementCount(Surnames); ++i) builtIn.insert(ArrayElementAt<TextValue>(Surnames, i));
    ASSERT_EQ(builtIn.size(), 481u);
    std::set<std::string> inTable;
    for (int32_t i = 0; i < SurnameReadingCount; ++i) {
        SCOPED_TRACE(Utf8(SurnameReadings[i].surname));
        EXPECT_TRUE(inTable.insert(SurnameReadings[i].surname).second) << "twice";
        EXPECT_TRUE(builtIn.count(SurnameReadings[i].surname)) << "not a built-in surname";
    }
    EXPECT_EQ(inTable, builtIn);
}

TEST(SurnameReadings, PolyphonicSurnamesTakeTheirReadingAsSurnames)
{
    for (const Pin& pin : polyphonic) {
        std::string surname = Gbk(pin.surname);
        SCOPED_TRACE(Utf8(surname));
        const char* reading = FindSurnameReading(surname.data(), static_cast<uint32_t>(surname.size()));
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(std::string(reading), Gbk(pin.reading));
    }
}

// A reading in the table that differs from the characters' own is one of the pinned ones: no
// other surname can drift from its characters unnoticed.
TEST(SurnameReadings, EveryOtherSurnameReadsAsItsCharacters)
{
    std::set<std::string> pinned;
    for (const Pin& pin : polyphonic) pinned.insert(Gbk(pin.surname));
    int differing = 0;
    for (int32_t i = 0; i < SurnameReadingCount; ++i) {
        const SurnameReading& entry = SurnameReadings[i];
        std::string byCharacters;
        AppendWordReading(byCharacters, entry.surname, static_cast<uint32_t>(TextLength(entry.surname)));
        if (byCharacters == entry.reading) continue;
        ++differing;
        EXPECT_TRUE(pinned.count(entry.surname)) << Utf8(entry.surname) << " " << Utf8(entry.reading) << " vs "
                                                 << Utf8(byCharacters);
    }
    // 单 shàn, 曾 zēng, 翟 zhái, 仇 qiú, 解 xiè, 查 zhā, 盖 gě, 缪 miào, 罗 luó, ... and the compounds.
    EXPECT_GE(differing, 30);
}

TEST(SurnameReadings, OnlyWholeSurnamesAreFound)
{
    EXPECT_EQ(std::string(FindSurnameReading(Gbk(u8"万").c_str(), 2)), Gbk(u8"wàn"));
    static const char8_t* const notSurnames[] = {u8"", u8"俟", u8"单于", u8"尉", u8"李伟", u8"万俟伟"};
    for (const char8_t* text : notSurnames) {
        std::string bytes = Gbk(text);
        SCOPED_TRACE(Utf8(bytes));
        EXPECT_EQ(FindSurnameReading(bytes.data(), static_cast<uint32_t>(bytes.size())), nullptr);
    }
}

// Known surnames a user may type that are not built in, read as surnames: a few known answers,
// single and compound (scripts/check-reading-tables, a test of its own, checks every entry of
// the reviewed table against Unihan).
const Pin typed[] = {
    {u8"区", u8"ōu"},         {u8"朴", u8"piáo"},   {u8"覃", u8"qín"},  {u8"逢", u8"páng"},
    {u8"单于", u8"chányú"}, {u8"爱新觉罗", u8"àixīnjuéluó"}, {u8"仆固", u8"púgù"},
};

TEST(TypedSurnameReadings, ATypedKnownSurnameIsReadAsASurname)
{
    EXPECT_GE(TypedSurnameReadingCount, 50);
    for (const Pin& pin : typed) {
        std::string surname = Gbk(pin.surname);
        SCOPED_TRACE(Utf8(surname));
        auto length = static_cast<uint32_t>(surname.size());
        const char* reading = FindTypedSurnameReading(surname.data(), length);
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(std::string(reading), Gbk(pin.reading));
        EXPECT_EQ(SurnameWord(surname.data(), length), Gbk(pin.reading));
    }
}

// Each entry earns its place: it is no built-in surname (those have their own table) and reads
// otherwise than its characters do.
TEST_F(SurnameReadingsTest, EachTypedEntryIsNotBuiltInAndDiffersFromItsCharacters)
{
    std::set<std::string> builtIn;
    for (int32_t i = 1; i <= ArrayElementCount(Surnames); ++i) builtIn.insert(ArrayElementAt<TextValue>(Surnames, i));
    int compound = 0;
    for (int32_t i = 0; i < TypedSurnameReadingCount; ++i) {
        const SurnameReading& entry = TypedSurnameReadings[i];
        SCOPED_TRACE(Utf8(entry.surname));
        auto length = static_cast<uint32_t>(TextLength(entry.surname));
        EXPECT_FALSE(builtIn.count(entry.surname));
        EXPECT_EQ(FindSurnameReading(entry.surname, length), nullptr);
        std::string byCharacters;
        AppendWordReading(byCharacters, entry.surname, length);
        EXPECT_NE(byCharacters, entry.reading);
        compound += length > 2;
    }
    EXPECT_GE(compound, 10);
}

// A typed surname the table does not know is read character by character, as before; a built-in
// one keeps its own reading; a typed name with more after the surname is not the surname.
TEST(TypedSurnameReadings, OtherTypedSurnamesReadAsBefore)
{
    const Pin cases[] = {
        {u8"单", u8"shàn"}, {u8"欧阳", u8"ōuyáng"}, {u8"冼", u8"xiǎn"}, {u8"区区", u8"qūqū"}, {u8"朴实", u8"pǔshí"},
    };
    for (const Pin& pin : cases) {
        std::string surname = Gbk(pin.surname);
        SCOPED_TRACE(Utf8(surname));
        EXPECT_EQ(SurnameWord(surname.data(), static_cast<uint32_t>(surname.size())), Gbk(pin.reading));
    }
}

}  // namespace
