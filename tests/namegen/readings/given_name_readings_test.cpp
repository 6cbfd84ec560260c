// The readings given-name characters take in a name: the reviewed entries pinned, every other
// Hanzi read as everywhere else, and the tables' names read so.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/loaded_name_tables.h"
#include "namegen/readings/given_name_readings.h"
#include "namegen/readings/hanzi_readings.h"
#include "namegen/readings/name_reading.h"
#include "namegen/names/resolved_table.h"
#include "support/gbk.h"

namespace {

struct Pin {
    const char8_t* character;
    const char8_t* inName;   // the reading in a given name
    const char8_t* general;  // the character's most common reading, which names do not take
};

const Pin pins[] = {
    {u8"兴", u8"xīng", u8"xìng"}, {u8"子", u8"zǐ", u8"zi"},     {u8"长", u8"cháng", u8"zhǎng"},
    {u8"朝", u8"zhāo", u8"cháo"}, {u8"似", u8"sì", u8"shì"},    {u8"地", u8"dì", u8"de"},
    {u8"薄", u8"bó", u8"báo"},    {u8"都", u8"dū", u8"dōu"},    {u8"少", u8"shào", u8"shǎo"},
    {u8"尽", u8"jìn", u8"jǐn"},   {u8"还", u8"huán", u8"hái"},  {u8"裳", u8"cháng", u8"shang"},
    {u8"著", u8"zhù", u8"zhe"},   {u8"卜", u8"bǔ", u8"bo"},     {u8"罗", u8"luó", u8"luō"},
    {u8"泊", u8"bó", u8"pō"},     {u8"迹", u8"jì", u8"jī"},     {u8"悄", u8"qiǎo", u8"qiāo"},
    {u8"翘", u8"qiáo", u8"qiào"},
};

std::string Reading(void (*append)(std::string&, const char*, uint32_t), const std::string& text)
{
    std::string word;
    append(word, text.data(), static_cast<uint32_t>(text.size()));
    return word;
}

TEST(GivenNameReadings, EachReviewedCharacterTakesItsReadingInANameOnly)
{
    ASSERT_EQ(GivenNameReadingCount, static_cast<int32_t>(std::size(pins)));
    std::set<std::string> inTable;
    for (int32_t i = 0; i < GivenNameReadingCount; ++i) inTable.insert(GivenNameReadings[i].character);
    for (const Pin& pin : pins) {
        std::string character = Gbk(pin.character);
        SCOPED_TRACE(Utf8(character));
        EXPECT_TRUE(inTable.count(character));
        EXPECT_EQ(Reading(AppendGivenNameReading, character), Gbk(pin.inName));
        EXPECT_EQ(Reading(AppendWordReading, character), Gbk(pin.general));
    }
    // In a two-character name, and with the apostrophe before a syllable opening with a vowel.
    EXPECT_EQ(Reading(AppendGivenNameReading, Gbk(u8"兴子")), Gbk(u8"xīngzǐ"));
    EXPECT_EQ(Reading(AppendGivenNameReading, Gbk(u8"朝安")), Gbk(u8"zhāo'ān"));
}

TEST(GivenNameReadings, EveryOtherCharacterReadsAsEverywhere)
{
    std::set<uint16_t> reviewed;
    for (const Pin& pin : pins) {
        std::string bytes = Gbk(pin.character);
        reviewed.insert(static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1])));
    }
    int differing = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            auto l = static_cast<unsigned char>(lead), t = static_cast<unsigned char>(trail);
            if (GivenNameSyllableAt(l, t) == HanziSyllableAt(l, t)) continue;
            ++differing;
            EXPECT_TRUE(reviewed.count(static_cast<uint16_t>(lead << 8 | trail))) << std::hex << lead << trail;
        }
    }
    EXPECT_EQ(differing, static_cast<int>(std::size(pins)));
}

using GivenNameReadingsOfTables = LoadedNameTables;

// The male table holds 兴 and 子: its resolved entries, which every batch with readings copies,
// read them as names do.
TEST_F(GivenNameReadingsOfTables, TheResolvedMaleTableReadsXingAndZi)
{
    const ResolvedTable& male = ResolvedGivenChars(true);
    int found = 0;
    for (uint32_t i = 0; i < male.size(); ++i) {
        std::string text(male[i].text.text, male[i].text.length), reading(male[i].reading.text, male[i].reading.length);
        const char8_t* expected = text == Gbk(u8"兴") ? u8"xīng" : text == Gbk(u8"子") ? u8"zǐ" : nullptr;
        if (!expected) continue;
        EXPECT_EQ(reading, Gbk(expected));
        ++found;
    }
    EXPECT_EQ(found, 4);  // each twice in the table
}

}  // namespace
