// Numbering the syllables' letters once, over every Hanzi reading and every word's syllable.
#include "namegen/sounds/syllable_sound.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "namegen/readings/hanzi_readings.h"

namespace {

// The tone-marked vowels as GBK spells them, each with its plain letter and its tone.
struct MarkedVowel {
    const char* gbk;
    char plain;
    uint8_t tone;
};

constexpr MarkedVowel MarkedVowels[] = {
    {"ā", 'a', 1}, {"á", 'a', 2}, {"ǎ", 'a', 3}, {"à", 'a', 4}, {"ē", 'e', 1}, {"é", 'e', 2},
    {"ě", 'e', 3}, {"è", 'e', 4}, {"ī", 'i', 1}, {"í", 'i', 2}, {"ǐ", 'i', 3}, {"ì", 'i', 4},
    {"ō", 'o', 1}, {"ó", 'o', 2}, {"ǒ", 'o', 3}, {"ò", 'o', 4}, {"ū", 'u', 1}, {"ú", 'u', 2},
    {"ǔ", 'u', 3}, {"ù", 'u', 4}, {"ǖ", 'v', 1}, {"ǘ", 'v', 2}, {"ǚ", 'v', 3}, {"ǜ", 'v', 4},
    {"ü", 'v', 0}, {"ń", 'n', 2}, {"ň", 'n', 3},
};

class SoundNumbers {
public:
    SoundNumbers()
    {
        byPosition_.resize(HanziSyllableCount);
        for (int32_t position = HanziWithoutReading + 1; position < HanziSyllableCount; ++position)
        {
            const std::string_view spelling(HanziSyllables[position].text, HanziSyllables[position].length);
            byPosition_[position] = Of(spelling);
            hanziLetters_.insert(Letters(spelling, nullptr, nullptr));
        }
    }

    SyllableSound Of(std::string_view gbk)
    {
        uint8_t tone = 0;
        const std::string plain = Letters(gbk, nullptr, &tone);
        if (plain.empty()) return {};
        if (numbers_.size() + 1 >= SyllableSoundLimit && !numbers_.count(plain)) return {};
        auto [found, added] = numbers_.try_emplace(plain, static_cast<uint16_t>(numbers_.size() + 1));
        return {found->second, tone};
    }

    SyllableSound AtPosition(uint16_t position) const
    {
        return position < byPosition_.size() ? byPosition_[position] : SyllableSound{};
    }

    bool Known(std::string_view letters) const { return hanziLetters_.count(std::string(letters)) > 0; }

    static std::string Letters(std::string_view gbk, std::vector<uint32_t>* starts, uint8_t* tone)
    {
        std::string plain;
        for (size_t at = 0; at < gbk.size();) {
            const unsigned char byte = static_cast<unsigned char>(gbk[at]);
            if (byte < 0x80) {
                if (starts) starts->push_back(static_cast<uint32_t>(at));
                plain += static_cast<char>(byte);
                ++at;
                continue;
            }
            const std::string_view character = gbk.substr(at, 2);
            for (const MarkedVowel& vowel : MarkedVowels) {
                if (character != vowel.gbk) continue;
                if (starts) starts->push_back(static_cast<uint32_t>(at));
                plain += vowel.plain;
                if (vowel.tone && tone) *tone = vowel.tone;
            }
            at += 2;
        }
        return plain;
    }

private:
    std::unordered_map<std::string, uint16_t> numbers_;
    std::unordered_set<std::string> hanziLetters_;
    std::vector<SyllableSound> byPosition_;
};

SoundNumbers& Numbers()
{
    static SoundNumbers numbers;
    return numbers;
}

}  // namespace

SyllableSound SoundOfSpelling(std::string_view gbk) { return Numbers().Of(gbk); }

SyllableSound SoundOfHanziSyllable(uint16_t position) { return Numbers().AtPosition(position); }

PlainLetters PlainLettersOf(std::string_view gbk)
{
    PlainLetters plain;
    plain.letters = SoundNumbers::Letters(gbk, &plain.starts, nullptr);
    return plain;
}

bool IsSyllableLetters(std::string_view letters) { return Numbers().Known(letters); }
