// Spelling readings character by character, and the surname's word.
#include "namegen/readings/name_reading.h"

#include "namegen/readings/given_name_readings.h"
#include "namegen/readings/hanzi_readings.h"
#include "namegen/readings/surname_readings.h"
#include "namegen/readings/typed_surname_readings.h"
#include "runtime/text/gbk_walk.h"

bool OpensWithAoe(const char* spelling, uint32_t length)
{
    if (length == 0) return false;
    auto first = static_cast<unsigned char>(spelling[0]);
    if (first == 'a' || first == 'o' || first == 'e') return true;
    if (first != 0xA8 || length < 2) return false;
    // GBK row A8: ā á ǎ à ē é ě è at A1 to A8, ō ó ǒ ò at AD to B0.
    auto second = static_cast<unsigned char>(spelling[1]);
    return (second >= 0xA1 && second <= 0xA8) || (second >= 0xAD && second <= 0xB0);
}

namespace {

void AppendSyllable(std::string& word, const char* spelling, uint32_t length)
{
    if (!word.empty() && OpensWithAoe(spelling, length)) word += '\'';
    word.append(spelling, length);
}

// Walked by characters: a trail byte may look like an ASCII letter or sign.
template <uint16_t (*SyllableAt)(unsigned char, unsigned char)>
void AppendReading(std::string& word, const char* text, uint32_t length)
{
    for (uint32_t at = 0; at < length;) {
        const auto characterLength = static_cast<uint32_t>(GbkCharacterLength(text, at, length));
        const uint16_t syllable = characterLength == 2 ? SyllableAt(static_cast<unsigned char>(text[at]),
                                                                    static_cast<unsigned char>(text[at + 1]))
                                                       : NotHanzi;
        if (syllable == NotHanzi) {
            word.append(text + at, characterLength);
        } else {
            const SyllableSpelling& spelling = HanziSyllables[syllable];
            AppendSyllable(word, spelling.text, spelling.length);
        }
        at += characterLength;
    }
}

}  // namespace

void AppendWordReading(std::string& word, const char* text, uint32_t length)
{
    AppendReading<HanziSyllableAt>(word, text, length);
}

void AppendGivenNameReading(std::string& word, const char* text, uint32_t length)
{
    AppendReading<GivenNameSyllableAt>(word, text, length);
}

std::string SurnameWord(const char* surname, uint32_t length)
{
    if (const char* reading = FindSurnameReading(surname, length)) return reading;
    if (const char* reading = FindTypedSurnameReading(surname, length)) return reading;
    std::string word;
    AppendWordReading(word, surname, length);
    return word;
}
