// Splitting a name after its surname and reading its parts through their simplified forms.
#include "namegen/names/name_split.h"

#include <cstring>
#include <unordered_set>

#include "namegen/names/known_surnames.h"
#include "namegen/names/name_table_sources.h"
#include "namegen/readings/name_reading.h"
#include "namegen/traditional/traditional_forms.h"
#include "runtime/text/gbk_walk.h"

namespace {

// The characters of the common given-name tables, for men and for women, in both scripts.
const std::unordered_set<std::string>& CommonGivenCharacters()
{
    static const std::unordered_set<std::string> set = [] {
        std::unordered_set<std::string> made;
        for (const char* source : {MaleGivenCharsSource, FemaleGivenCharsSource}) {
            const std::string_view text(source, std::strlen(source));
            // Commas are never part of a GBK character, so the entries split on them safely.
            for (size_t from = 0; from <= text.size();) {
                size_t comma = text.find(',', from);
                if (comma == std::string_view::npos) comma = text.size();
                const std::string entry(text.substr(from, comma - from));
                made.insert(entry);
                made.insert(TraditionalGivenName(entry));
                from = comma + 1;
            }
        }
        return made;
    }();
    return set;
}

std::string_view Joined(const std::vector<std::string_view>& characters, size_t from, size_t to)
{
    if (from == to) return {};
    return std::string_view(characters[from].data(), characters[to - 1].data() + characters[to - 1].size() - characters[from].data());
}

bool IsKnownSurname(std::string_view text) { return KnownSurnames().SplitsAfter(text); }

// Whether the characters from `from` on stand in the verse in this order, read character by
// character (a GBK trail byte can look like a lead byte), after the source's 》.
bool StandsInVerse(const std::vector<std::string_view>& characters, size_t from, std::string_view verse)
{
    // The 》 found character by character too: its bytes may stand across two others (汀封).
    size_t at = 0;
    for (size_t walk = 0; walk < verse.size();) {
        const size_t next = NextGbkCharacter(verse.data(), walk, verse.size());
        if (verse.substr(walk, next - walk) == "\xA1\xB7") {  // 》
            at = next;
            break;
        }
        walk = next;
    }
    for (size_t i = from; i < characters.size(); ++i) {
        for (;;) {
            if (at >= verse.size()) return false;
            const size_t next = NextGbkCharacter(verse.data(), at, verse.size());
            const bool found = verse.substr(at, next - at) == characters[i];
            at = next;
            if (found) break;
        }
    }
    return true;
}

}  // namespace

std::string PlainSurname(std::string_view surname)
{
    const KnownSurnameSet& known = KnownSurnames();
    if (const std::string* plain = known.Find(surname)) return *plain;
    std::string plain;
    for (size_t at = 0; at < surname.size();) {
        const size_t next = NextGbkCharacter(surname.data(), at, surname.size());
        const std::string_view character = surname.substr(at, next - at);
        const std::string* single = known.Find(character);
        plain += single ? std::string_view(*single) : character;
        at = next;
    }
    return plain;
}

std::string PlainGivenName(std::string_view given)
{
    return HasSimplifiedGivenForm(given) ? SimplifiedGivenName(given) : std::string(given);
}

std::string SurnameReadingOf(std::string_view surname)
{
    const std::string plain = PlainSurname(surname);
    return SurnameWord(plain.data(), static_cast<uint32_t>(plain.size()));
}

std::string GivenNameReadingOf(std::string_view given)
{
    const std::string plain = PlainGivenName(given);
    std::string word;
    AppendGivenNameReading(word, plain.data(), static_cast<uint32_t>(plain.size()));
    return word;
}

std::string GivenNameReadAs(std::string_view given, std::string_view givenWord)
{
    std::string plain = PlainGivenName(given);
    if (givenWord.empty() || GivenNameReadingOf(given) == givenWord) return plain;
    // Each character as its simplified form, as itself, or as a character the conversion writes so.
    std::vector<std::vector<std::string>> choices;
    for (size_t at = 0; at < given.size();) {
        const size_t next = NextGbkCharacter(given.data(), at, given.size());
        const std::string_view character = given.substr(at, next - at);
        std::vector<std::string>& own = choices.emplace_back(1, PlainGivenName(character));
        if (own.front() != character) own.emplace_back(character);
        for (std::string& source : GeneralSourcesOf(character)) own.push_back(std::move(source));
        at = next;
    }
    // A given name has one or two characters: every way of reading them is tried, the first first.
    std::vector<size_t> chosen(choices.size(), 0);
    for (;;) {
        std::string text;
        for (size_t i = 0; i < choices.size(); ++i) text += choices[i][chosen[i]];
        std::string word;
        AppendGivenNameReading(word, text.data(), static_cast<uint32_t>(text.size()));
        if (word == givenWord) return text;
        size_t place = choices.size();
        while (place > 0 && ++chosen[place - 1] == choices[place - 1].size()) chosen[--place] = 0;
        if (place == 0) return plain;
    }
}

size_t SurnameLength(const std::vector<std::string_view>& characters, std::string_view lineReading, NameFrom source,
                     std::string_view verse)
{
    const size_t count = characters.size();
    if (count < 2) return count;
    // The surname leaves one or two characters.
    const size_t shortest = count > MostGivenNameCharacters ? count - MostGivenNameCharacters : 1;
    const std::string_view surnameWord = lineReading.substr(0, lineReading.find(' '));
    if (!surnameWord.empty() && surnameWord.size() < lineReading.size())
        for (size_t length = shortest; length < count; ++length)
            if (SurnameReadingOf(Joined(characters, 0, length)) == surnameWord) return length;
    if (!verse.empty())
        for (size_t length = shortest; length < count; ++length)
            if (StandsInVerse(characters, length, verse)) return length;
    const std::unordered_set<std::string>& common = CommonGivenCharacters();
    if (source == NameFrom::ListLine && count >= 3 && common.count(std::string(characters[count - 2])) &&
        common.count(std::string(characters[count - 1])))
        return count - 2;
    for (size_t length = count - 1; length >= shortest; --length)
        if (IsKnownSurname(Joined(characters, 0, length))) return length;
    if (source == NameFrom::ListLine) return shortest;
    // A typed name whose first character leaves a given name too long: a pair of single surnames
    // the table draws (年爱 + 安伟), else the longest known surname, for the line on the given name.
    if (count - 1 <= MostGivenNameCharacters) return 1;
    const KnownSurnameSet& known = KnownSurnames();
    for (size_t length = count - 1; length >= shortest; --length)
        if (known.Find(Joined(characters, 0, length))) return length;
    for (size_t length = count - 1; length > 1; --length)
        if (Joined(characters, 0, length).size() <= known.longest && IsKnownSurname(Joined(characters, 0, length)))
            return length;
    return 1;
}
