// The given-name readings, reviewed by hand over the male and female tables and the characters
// the four books bring. Each entry's general reading (Unihan's first) is the one in the comment;
// scripts/check-reading-tables checks every entry against Unihan.
#include "namegen/readings/given_name_readings.h"

#include <bitset>
#include <cstring>
#include <vector>

#include "namegen/readings/hanzi_readings.h"

const GivenNameReading GivenNameReadings[] = {
    {"兴", "xīng"},   // xìng is 高兴's; a name wishes 兴旺
    {"子", "zǐ"},     // zi is the neutral suffix (桌子); in a name the full syllable
    {"长", "cháng"},  // zhǎng is to grow or the elder; 长风, 长青 are long
    {"朝", "zhāo"},   // cháo is a dynasty or facing; 朝阳, 朝霞 are the morning
    {"似", "sì"},     // shì is only 似的
    {"地", "dì"},     // de is the adverb suffix
    {"薄", "bó"},     // báo is thin, spoken; 淡泊, 薄言 are literary
    {"都", "dū"},     // dōu is the adverb "all"; a name has the capital, the graceful
    {"少", "shào"},   // shǎo is few; 少华, 少卿 are young
    {"尽", "jìn"},    // jǐn is "as far as possible"; 尽善 is the full reading
    {"还", "huán"},   // hái is "still"; in a verse 还 returns
    {"裳", "cháng"},  // shang is the neutral 衣裳; 霓裳 is cháng
    {"著", "zhù"},    // zhe is the aspect particle; 著 in a name is renowned
    {"卜", "bǔ"},     // bo is the neutral 萝卜
    {"罗", "luó"},    // luō is only 罗唆
    {"泊", "bó"},     // pō is a lake (湖泊); 淡泊 is bó
    {"迹", "jì"},     // jī is an old reading; the standard one is jì
    {"悄", "qiǎo"},   // qiāo is 悄悄 spoken; 悄然 is qiǎo
    {"翘", "qiáo"},   // qiào is to stick up; 翘楚 is qiáo
};

const int32_t GivenNameReadingCount = sizeof GivenNameReadings / sizeof GivenNameReadings[0];

namespace {

// A bit per character says whether it has an entry, so that the others cost one test.
struct Overrides {
    struct Entry {
        uint16_t code, syllable;
    };
    std::bitset<65536> has;
    std::vector<Entry> entries;

    Overrides()
    {
        for (const GivenNameReading& entry : GivenNameReadings) {
            auto lead = static_cast<unsigned char>(entry.character[0]), trail = static_cast<unsigned char>(entry.character[1]);
            auto code = static_cast<uint16_t>(lead << 8 | trail);
            for (int32_t position = HanziWithoutReading + 1; position < HanziSyllableCount; ++position) {
                if (std::strcmp(HanziSyllables[position].text, entry.reading) != 0) continue;
                has.set(code);
                entries.push_back({code, static_cast<uint16_t>(position)});
            }
        }
    }

    uint16_t SyllableOf(uint16_t code) const
    {
        for (const Entry& entry : entries)
            if (entry.code == code) return entry.syllable;
        return NotHanzi;
    }
};

const Overrides& TheOverrides()
{
    static const Overrides overrides;
    return overrides;
}

}  // namespace

uint16_t GivenNameSyllableAt(unsigned char lead, unsigned char trail)
{
    const Overrides& overrides = TheOverrides();
    auto code = static_cast<uint16_t>(lead << 8 | trail);
    return overrides.has.test(code) ? overrides.SyllableOf(code) : HanziSyllableAt(lead, trail);
}
