// Reading a name syllable by syllable, from the readings the name's reading is spelled with.
#include "namegen/sounds/name_syllables.h"

#include <string>
#include <unordered_map>

#include "namegen/readings/given_name_readings.h"
#include "namegen/readings/hanzi_readings.h"
#include "namegen/readings/name_reading.h"
#include "runtime/text/gbk_walk.h"

namespace {

template <class Read>
std::vector<SyllableSound> EachCharacter(std::string_view text, Read read)
{
    std::vector<SyllableSound> syllables;
    for (size_t at = 0; at < text.size(); at = NextGbkCharacter(text.data(), at, text.size())) {
        if (GbkCharacterLength(text.data(), at, text.size()) != 2) {
            syllables.push_back({});
            continue;
        }
        syllables.push_back(SoundOfHanziSyllable(
            read(static_cast<unsigned char>(text[at]), static_cast<unsigned char>(text[at + 1]))));
    }
    return syllables;
}

// The spellings of every Hanzi reading, for splitting a surname's word into its syllables.
const std::unordered_map<std::string_view, uint16_t>& Spellings()
{
    static const auto spellings = [] {
        std::unordered_map<std::string_view, uint16_t> all;
        for (int32_t position = HanziWithoutReading + 1; position < HanziSyllableCount; ++position)
            all.emplace(std::string_view(HanziSyllables[position].text, HanziSyllables[position].length),
                        static_cast<uint16_t>(position));
        return all;
    }();
    return spellings;
}

// Splits word (no apostrophes) into exactly count known spellings, trying the longest first.
bool Split(std::string_view word, size_t count, std::vector<SyllableSound>& syllables)
{
    if (count == 0) return word.empty();
    for (size_t length = std::min<size_t>(word.size(), 7); length > 0; --length) {
        auto found = Spellings().find(word.substr(0, length));
        if (found == Spellings().end()) continue;
        syllables.push_back(SoundOfHanziSyllable(found->second));
        if (Split(word.substr(length), count - 1, syllables)) return true;
        syllables.pop_back();
    }
    return false;
}

}  // namespace

std::vector<SyllableSound> SurnameSyllables(std::string_view surname)
{
    std::vector<SyllableSound> byCharacter = EachCharacter(surname, HanziSyllableAt);
    std::string word = SurnameWord(surname.data(), static_cast<uint32_t>(surname.size()));
    std::erase(word, '\'');
    std::vector<SyllableSound> syllables;
    if (Split(word, byCharacter.size(), syllables)) return syllables;
    return byCharacter;
}

std::vector<SyllableSound> GivenNameSyllables(std::string_view given) { return EachCharacter(given, GivenNameSyllableAt); }

std::vector<SyllableSound> NameSyllables(std::string_view surname, std::string_view given)
{
    std::vector<SyllableSound> syllables = SurnameSyllables(surname);
    for (const SyllableSound& syllable : GivenNameSyllables(given)) syllables.push_back(syllable);
    return syllables;
}
