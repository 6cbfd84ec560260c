// Readings by character, a compound surname's word split into its two syllables.
#include "namegen/report/character_readings.h"

#include <cstring>
#include <string_view>

#include "namegen/names/name_split.h"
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

// A longer surname's word (爱新觉罗 àixīnjuéluó) split into a syllable for each character, each
// character's own reading tried first where the word goes on with it.
bool SplitLongerSurname(std::string_view word, std::string_view surname, std::vector<std::string>& readings)
{
    if (surname.empty()) return word.empty();
    if (!readings.empty() && !word.empty() && word.front() == '\'') word.remove_prefix(1);
    const std::string own = PlainReading(surname.substr(0, 2));
    std::vector<size_t> ends;
    if (!own.empty() && word.starts_with(own)) ends.push_back(own.size());
    for (size_t at = NextGbkCharacter(word.data(), 0, word.size()); at <= word.size() && at > 0;
         at = at == word.size() ? 0 : NextGbkCharacter(word.data(), at, word.size()))
        ends.push_back(at);
    for (size_t end : ends) {
        if (!IsSyllable(word.substr(0, end))) continue;
        readings.emplace_back(word.substr(0, end));
        if (SplitLongerSurname(word.substr(end), surname.substr(2), readings)) return true;
        readings.pop_back();
    }
    return false;
}

}  // namespace

// The two words as the list writes them: the given name's is a word of its own, so no apostrophe
// stands after the blank (wáng ānrán).
std::string NameReading(const ReadName& name)
{
    return SurnameReadingOf(name.plainSurname) + ' ' + GivenNameReadingOf(name.plainGiven);
}

std::vector<std::string> CharacterReadings(const ReadName& name)
{
    std::vector<std::string> readings;
    const std::string& surname = name.plainSurname;
    if (surname.size() == 2) {
        readings.push_back(SurnameReadingOf(surname));
    } else if (surname.size() == 4) {
        AppendCompoundSurnameReadings(readings, surname);
    } else {
        std::vector<std::string> syllables;
        if (!SplitLongerSurname(SurnameReadingOf(surname), surname, syllables)) {
            syllables.clear();
            for (size_t at = 0; at + 1 < surname.size(); at += 2)
                syllables.push_back(PlainReading(std::string_view(surname).substr(at, 2)));
        }
        readings.insert(readings.end(), syllables.begin(), syllables.end());
    }
    for (size_t at = 0; at + 1 < name.plainGiven.size(); at += 2)
        readings.push_back(GivenNameReadingOf(std::string_view(name.plainGiven).substr(at, 2)));
    return readings;
}
