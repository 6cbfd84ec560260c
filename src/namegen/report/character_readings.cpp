// Readings by character, a compound surname's word split into its two syllables.
#include "namegen/report/character_readings.h"

#include <cstring>
#include <string_view>

#include "namegen/readings/hanzi_readings.h"
#include "namegen/readings/name_reading.h"
#include "runtime/text/gbk_walk.h"

namespace {

bool IsSyllable(std::string_view spelling)
{
    for (int32_t i = 2; i < HanziSyllableCount; ++i)
        if (spelling == std::string_view(HanziSyllables[i].text, HanziSyllables[i].length)) return true;
    return false;
}

std::string PlainReading(std::string_view character)
{
    std::string reading;
    AppendWordReading(reading, character.data(), static_cast<uint32_t>(character.size()));
    return reading;
}

// A compound surname reads as one word (万俟 mòqí, where 俟 alone is sì): its syllables are found
// where the word parts into two syllables of the table, the split that leaves the second
// character's own reading preferred.
void AppendCompoundSurnameReadings(std::vector<std::string>& readings, const std::string& surname)
{
    const std::string word = SurnameWord(surname.data(), static_cast<uint32_t>(surname.size()));
    const std::string secondAlone = PlainReading(std::string_view(surname).substr(2));
    size_t chosen = 0;
    for (size_t at = NextGbkCharacter(word.data(), 0, word.size()); at < word.size();
         at = NextGbkCharacter(word.data(), at, word.size())) {
        std::string_view second = std::string_view(word).substr(at);
        if (!second.empty() && second.front() == '\'') second.remove_prefix(1);
        if (!IsSyllable(word.substr(0, at)) || !IsSyllable(second)) continue;
        if (chosen == 0 || second == secondAlone) chosen = at;
    }
    if (chosen == 0) {
        readings.push_back(PlainReading(std::string_view(surname).substr(0, 2)));
        readings.push_back(secondAlone);
        return;
    }
    std::string second = word.substr(chosen);
    if (second.front() == '\'') second.erase(0, 1);
    readings.push_back(word.substr(0, chosen));
    readings.push_back(second);
}

}  // namespace

std::string NameReading(const ReadName& name)
{
    std::string reading = SurnameWord(name.surname.data(), static_cast<uint32_t>(name.surname.size()));
    reading += ' ';
    AppendGivenNameReading(reading, name.given.data(), static_cast<uint32_t>(name.given.size()));
    return reading;
}

std::vector<std::string> CharacterReadings(const ReadName& name)
{
    std::vector<std::string> readings;
    if (name.surname.size() == 2)
        readings.push_back(SurnameWord(name.surname.data(), 2));
    else
        AppendCompoundSurnameReadings(readings, name.surname);
    for (size_t at = 0; at + 1 < name.given.size(); at += 2) {
        std::string reading;
        AppendGivenNameReading(reading, name.given.data() + at, 2);
        readings.push_back(reading);
    }
    return readings;
}
