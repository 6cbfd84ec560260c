// Traditional forms: the generated OpenCC data and the reviewed name forms, resolved once into
// tables indexed by a character's two GBK bytes.
#include "namegen/traditional/traditional_forms.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "namegen/readings/hanzi_readings.h"
#include "namegen/traditional/traditional_name_forms.h"
#include "namegen/tables/traditional_table.h"
#include "runtime/text/gbk_walk.h"

namespace {

constexpr int32_t CellCount = GbkLeadCount * GbkTrailCount;

int32_t CellOf(unsigned char lead, unsigned char trail) { return (lead - 0x81) * GbkTrailCount + (trail - 0x40); }

int32_t CellAt(const char* character)
{
    return CellOf(static_cast<unsigned char>(character[0]), static_cast<unsigned char>(character[1]));
}

bool StartsGbkCharacter(std::string_view text, size_t at)
{
    return at < text.size() && GbkCharacterLength(text.data(), at, text.size()) == 2;
}

// A phrase without its first character (that is its group's), and its whole traditional form when
// that is not its characters' forms (else empty).
struct Phrase {
    std::string_view rest;
    std::string_view traditional;
};

// A character's form is its two bytes, or nothing (0) when it stays as it is.
using Forms = std::vector<uint16_t>;

struct Tables {
    Forms general = Forms(CellCount, 0);
    Forms givenName;
    Forms simplifiedGivenName;  // the inverse of givenName
    // The phrases of the character at cell c are phrases[phraseStart[c]] up to phrases[phraseStart[c + 1]].
    std::vector<uint32_t> phraseStart;
    std::vector<Phrase> phrases;
};

uint16_t FormCode(const char* character)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(character[0]) << 8 | static_cast<unsigned char>(character[1]));
}

void ReadCharacters(Forms& forms)
{
    const size_t length = std::strlen(TraditionalCharacterPairs);
    for (size_t at = 0; at + 4 <= length; at += 4) {
        forms[CellAt(TraditionalCharacterPairs + at)] = FormCode(TraditionalCharacterPairs + at + 2);
    }
}

void ReadPhrases(Tables& tables)
{
    std::vector<std::pair<int32_t, uint32_t>> groupStarts;  // a group's cell, its first phrase
    const std::string_view data(TraditionalPhraseGroups);
    tables.phrases.reserve(TraditionalPhraseCount);
    size_t at = 0;
    while (at + 2 < data.size()) {
        groupStarts.emplace_back(CellAt(data.data() + at), static_cast<uint32_t>(tables.phrases.size()));
        at += 2;
        const size_t groupEnd = data.find(';', at);
        while (at < groupEnd) {
            const size_t phraseEnd = std::min(data.find(',', at), groupEnd);
            std::string_view entry = data.substr(at, phraseEnd - at);
            const size_t equals = entry.find('=');
            Phrase phrase{entry.substr(0, equals), {}};
            if (equals != std::string_view::npos) phrase.traditional = entry.substr(equals + 1);
            tables.phrases.push_back(phrase);
            at = phraseEnd + (phraseEnd < groupEnd ? 1 : 0);
        }
        at = groupEnd + 1;
    }
    tables.phraseStart.assign(CellCount + 1, 0);
    // Cells without a group start where the next group does; filled from the end.
    uint32_t next = static_cast<uint32_t>(tables.phrases.size());
    size_t group = groupStarts.size();
    for (int32_t cell = CellCount; cell >= 0; --cell) {
        if (group > 0 && groupStarts[group - 1].first == cell) next = groupStarts[--group].second;
        tables.phraseStart[cell] = next;
    }
}

void ApplyNameForms(Forms& forms, const NameForm* entries, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        const int32_t cell = CellAt(entries[i].simplified);
        const bool unchanged = std::strcmp(entries[i].simplified, entries[i].traditional) == 0;
        forms[cell] = unchanged ? 0 : FormCode(entries[i].traditional);
    }
}

// A Hanzi of GB 2312 (rows B0 to F7), the simplified set: such a character reads as itself even
// where it is another's form (著 is 着's, 於 is 于's).
bool InGb2312Hanzi(uint16_t form)
{
    const unsigned lead = form >> 8, trail = form & 0xFF;
    return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

// Each form back to the character it is the form of; cells in GBK order, so that of two
// characters with one form the commoner, the earlier in GBK, wins (钟 before 锺).
Forms InverseForms(const Forms& forms)
{
    Forms inverse(CellCount, 0);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        const uint16_t form = forms[cell];
        if (form == 0 || InGb2312Hanzi(form)) continue;
        const int32_t formCell = CellOf(static_cast<unsigned char>(form >> 8), static_cast<unsigned char>(form & 0xFF));
        if (inverse[formCell] != 0) continue;
        inverse[formCell] = static_cast<uint16_t>((cell / GbkTrailCount + 0x81) << 8 | (cell % GbkTrailCount + 0x40));
    }
    return inverse;
}

Tables BuildTables()
{
    Tables tables;
    ReadCharacters(tables.general);
    ReadPhrases(tables);
    tables.givenName = tables.general;
    ApplyNameForms(tables.givenName, GivenNameForms, GivenNameFormCount);
    tables.simplifiedGivenName = InverseForms(tables.givenName);
    return tables;
}

const Tables& ResolvedTables()
{
    static const Tables tables = BuildTables();
    return tables;
}

void AppendForm(std::string& out, const Forms& forms, const char* character)
{
    const uint16_t form = forms[CellAt(character)];
    if (form == 0) {
        out.append(character, 2);
    } else {
        out.push_back(static_cast<char>(form >> 8));
        out.push_back(static_cast<char>(form & 0xFF));
    }
}

// Converts text character by character with the given forms.
std::string ConvertCharacters(std::string_view text, const Forms& forms)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (StartsGbkCharacter(text, at)) {
            AppendForm(out, forms, text.data() + at);
            at += 2;
        } else {
            out.push_back(text[at++]);
        }
    }
    return out;
}

// The longest phrase of the first character's group whose rest the text after it begins with.
const Phrase* LongestPhrase(const Tables& tables, int32_t cell, std::string_view after)
{
    auto low = tables.phrases.begin() + tables.phraseStart[cell];
    auto high = tables.phrases.begin() + tables.phraseStart[cell + 1];
    const Phrase* longest = nullptr;
    for (size_t depth = 0; low != high; depth += 2) {
        // Within the range every rest begins with the text's first depth bytes, so one of exactly
        // that length sorts first.
        if (low->rest.size() == depth) longest = &*low++;
        if (low == high || !StartsGbkCharacter(after, depth)) break;
        const std::string_view character = after.substr(depth, 2);
        low = std::lower_bound(low, high, character,
                               [depth](const Phrase& p, std::string_view c) { return p.rest.substr(depth, 2) < c; });
        high = std::upper_bound(low, high, character,
                                [depth](std::string_view c, const Phrase& p) { return c < p.rest.substr(depth, 2); });
    }
    return longest;
}

// The entries of kept (see TraditionalVerse), one at a time.
std::string_view NextEntry(std::string_view& kept)
{
    const size_t comma = kept.find(',');
    const std::string_view entry = kept.substr(0, comma);
    kept.remove_prefix(comma == std::string_view::npos ? kept.size() : comma + 1);
    return entry;
}

// Whether character (two bytes) is an entry of kept of one character.
bool IsKeptCharacter(std::string_view character, std::string_view kept)
{
    while (!kept.empty())
        if (NextEntry(kept) == character) return true;
    return false;
}

// The length of the word of kept that text begins with, or 0.
size_t KeptWordAt(std::string_view text, std::string_view kept)
{
    while (!kept.empty()) {
        const std::string_view entry = NextEntry(kept);
        if (entry.size() > 2 && text.starts_with(entry)) return entry.size();
    }
    return 0;
}

}  // namespace

std::string TraditionalVerse(std::string_view text) { return TraditionalVerse(text, {}); }

std::string TraditionalVerse(std::string_view text, std::string_view kept)
{
    const Tables& tables = ResolvedTables();
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (!StartsGbkCharacter(text, at)) {
            out.push_back(text[at++]);
            continue;
        }
        if (const size_t word = KeptWordAt(text.substr(at), kept)) {
            out.append(text, at, word);
            at += word;
            continue;
        }
        const int32_t cell = CellAt(text.data() + at);
        const Phrase* phrase = tables.phraseStart[cell] == tables.phraseStart[cell + 1]
            ? nullptr
            : LongestPhrase(tables, cell, text.substr(at + 2));
        if (phrase == nullptr) {
            if (IsKeptCharacter(text.substr(at, 2), kept))
                out.append(text, at, 2);
            else
                AppendForm(out, tables.general, text.data() + at);
            at += 2;
            continue;
        }
        const size_t length = 2 + phrase->rest.size();
        if (phrase->traditional.empty()) {
            out += ConvertCharacters(text.substr(at, length), tables.general);
        } else {
            out += phrase->traditional;
        }
        at += length;
    }
    return out;
}

std::string TraditionalGivenName(std::string_view given)
{
    return ConvertCharacters(given, ResolvedTables().givenName);
}

std::string SimplifiedGivenName(std::string_view given)
{
    return ConvertCharacters(given, ResolvedTables().simplifiedGivenName);
}

bool HasSimplifiedGivenForm(std::string_view given)
{
    const Forms& forms = ResolvedTables().simplifiedGivenName;
    for (size_t at = 0; at < given.size();) {
        if (!StartsGbkCharacter(given, at)) {
            ++at;
            continue;
        }
        if (forms[CellAt(given.data() + at)] != 0) return true;
        at += 2;
    }
    return false;
}

std::string TraditionalSurname(std::string_view surname)
{
    for (int32_t i = 0; i < SurnameFormCount; ++i) {
        if (surname == SurnameForms[i].simplified) return SurnameForms[i].traditional;
    }
    return TraditionalVerse(surname);
}
