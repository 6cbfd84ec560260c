// Reading a name syllable by syllable, from the readings the name's reading is spelled with.
#include "namegen/sounds/name_syllables.h"

#include <algorithm>
#include <string>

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

// Splits letters[from..] into the rest of the syllables, one for each hint (a character's own
// reading's letters, tried first; then the longer first), each a syllable of some Hanzi.
bool Split(const PlainLetters& plain, size_t from, const std::vector<std::string>& hints, size_t syllable,
           std::vector<size_t>& ends)
{
    const size_t left = plain.letters.size() - from;
    if (syllable == hints.size()) return left == 0;
    std::vector<size_t> lengths;
    if (!hints[syllable].empty() && hints[syllable].size() <= left &&
        plain.letters.compare(from, hints[syllable].size(), hints[syllable]) == 0)
        lengths.push_back(hints[syllable].size());
    for (size_t length = std::min<size_t>(left, 6); length > 0; --length) lengths.push_back(length);
    for (size_t length : lengths) {
        if (!IsSyllableLetters(std::string_view(plain.letters).substr(from, length))) continue;
        ends.push_back(from + length);
        if (Split(plain, from + length, hints, syllable + 1, ends)) return true;
        ends.pop_back();
    }
    return false;
}

// The word's syllables, one for each character of text, whose own readings guide the split.
template <class Read>
bool SplitWord(std::string_view word, std::string_view text, Read read, std::vector<SyllableSound>& syllables)
{
    std::string letters(word);
    std::erase(letters, '\'');
    const PlainLetters plain = PlainLettersOf(letters);
    std::vector<std::string> hints;
    for (size_t at = 0; at < text.size(); at = NextGbkCharacter(text.data(), at, text.size())) {
        std::string hint;
        if (GbkCharacterLength(text.data(), at, text.size()) == 2) {
            const SyllableSpelling& spelling =
                HanziSyllables[read(static_cast<unsigned char>(text[at]), static_cast<unsigned char>(text[at + 1]))];
            hint = PlainLettersOf(std::string_view(spelling.text, spelling.length)).letters;
        }
        hints.push_back(hint);
    }
    std::vector<size_t> ends;
    if (!Split(plain, 0, hints, 0, ends)) return false;
    size_t from = 0;
    for (size_t end : ends) {
        const size_t byteFrom = plain.starts[from];
        const size_t byteTo = end < plain.starts.size() ? plain.starts[end] : letters.size();
        syllables.push_back(SoundOfSpelling(std::string_view(letters).substr(byteFrom, byteTo - byteFrom)));
        from = end;
    }
    return true;
}

}  // namespace

std::vector<SyllableSound> SurnameSyllables(std::string_view surname)
{
    const std::string word = SurnameWord(surname.data(), static_cast<uint32_t>(surname.size()));
    std::vector<SyllableSound> syllables;
    if (SplitWord(word, surname, HanziSyllableAt, syllables)) return syllables;
    return EachCharacter(surname, HanziSyllableAt);
}

std::vector<SyllableSound> SyllablesOfReading(std::string_view word, std::string_view text)
{
    std::vector<SyllableSound> syllables;
    if (SplitWord(word, text, GivenNameSyllableAt, syllables)) return syllables;
    return std::vector<SyllableSound>(CountGbkCharacters(text.data(), text.size()));
}

std::vector<SyllableSound> GivenNameSyllables(std::string_view given) { return EachCharacter(given, GivenNameSyllableAt); }

std::vector<SyllableSound> NameSyllables(std::string_view surname, std::string_view given)
{
    std::vector<SyllableSound> syllables = SurnameSyllables(surname);
    for (const SyllableSound& syllable : GivenNameSyllables(given)) syllables.push_back(syllable);
    return syllables;
}
