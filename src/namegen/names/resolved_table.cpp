// Resolving the name tables, and keeping them resolved until the tables change.
#include "namegen/names/resolved_table.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "namegen/names/avoided_chars.h"
#include "namegen/names/common_char_levels.h"
#include "namegen/names/name_split.h"
#include "namegen/readings/name_reading.h"
#include "runtime/text/text.h"

std::string_view ResolvedTable::Shown(std::string_view text, ShownForm shown)
{
    if (!shown) return text;
    return store_.emplace_back(shown(text));
}

void ResolvedTable::Add(std::string_view text, ReadingKind reading, std::string_view shownText, std::string_view verse,
                        bool typed)
{
    ResolvedEntry& entry = entries_.emplace_back();
    written_.push_back(text);
    entry.text.Set(shownText.data(), static_cast<uint32_t>(shownText.size()));
    // A traditional form is read as the text it was made from. A surname reads as surnames do,
    // a typed one as its simplified text (單 shàn); a typed given-name character as its simplified
    // one too, while a table's reads as written (a verse's 靦 tiǎn is no form of 腼).
    std::string& word = store_.emplace_back();
    if (reading == ReadingKind::Surname)
        word = SurnameReadingOf(text);
    else if (typed)
        word = GivenNameReadingOf(text);
    else
        AppendGivenNameReading(word, text.data(), static_cast<uint32_t>(text.size()));
    entry.reading.Set(word.data(), static_cast<uint32_t>(word.size()));
    entry.readingOpensWithAoe = OpensWithAoe(word.data(), static_cast<uint32_t>(word.size()));
    entry.verse = verse;
}

void ResolvedTable::Keep(const ResolvedEntry& entry, std::string_view written)
{
    entries_.push_back(entry);
    written_.push_back(written);
}

// Gives equal shown texts one id, in the order they first stand, and measures the entries.
void ResolvedTable::Number()
{
    std::unordered_map<std::string_view, uint32_t> ids;
    for (uint32_t position = 0; position < size(); ++position) {
        ResolvedEntry& entry = entries_[position];
        auto [found, added] = ids.try_emplace(std::string_view(entry.text.text, entry.text.length), distinct());
        if (added) firstPositions_.push_back(position);
        entry.id = found->second;
        longestText_ = std::max(longestText_, entry.text.length);
        longestReading_ = std::max(longestReading_, entry.reading.length);
        longestVerse_ = std::max(longestVerse_, static_cast<uint32_t>(entry.verse.size()));
    }
}

ResolvedTable::ResolvedTable(ArrayValue table, ReadingKind reading, ShownForm shown)
{
    int32_t count = ArrayElementCount(table);
    entries_.reserve(count);
    for (int32_t position = 0; position < count; ++position) {
        const char* text = ArrayElementAt<TextValue>(table, position + 1);
        const std::string_view written(text, TextLength(text));
        Add(written, reading, Shown(written, shown), {});
    }
    Number();
}

ResolvedTable::ResolvedTable(std::string_view text, ReadingKind reading, ShownForm shown)
{
    const std::string_view written = store_.emplace_back(text);
    Add(written, reading, Shown(written, shown), {}, true);
    Number();
}

ResolvedTable::ResolvedTable(const std::vector<VerseEntry>& entries)
{
    entries_.reserve(entries.size());
    for (const VerseEntry& entry : entries) {
        const std::string_view written = store_.emplace_back(entry.text);
        Add(written, ReadingKind::GivenName, entry.shown.empty() ? written : store_.emplace_back(entry.shown),
            entry.verse);
    }
    Number();
}

ResolvedTable::ResolvedTable(const ResolvedTable& base, const AvoidedChars& avoided) : ResolvedTable(base, avoided, 0) {}

ResolvedTable::ResolvedTable(const ResolvedTable& base, const AvoidedChars& avoided, uint8_t levels)
{
    for (uint32_t position = 0; position < base.size(); ++position) {
        const ResolvedEntry& entry = base[position];
        if (avoided.AnyIn(base.written_[position]) ||
            avoided.AnyIn(std::string_view(entry.text.text, entry.text.length)) ||
            !AllWithinLevels(base.written_[position], levels))
            continue;
        Keep(entry, base.written_[position]);
    }
    Number();
}

ResolvedTable::ResolvedTable(const ResolvedTable& base, const std::vector<uint8_t>& keptIds)
{
    for (uint32_t position = 0; position < base.size(); ++position)
        if (keptIds[base[position].id]) Keep(base[position], base.written_[position]);
    Number();
}
