// Resolving the name tables, and keeping them resolved until the tables change.
#include "namegen/resolved_table.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "namegen/name_reading.h"
#include "namegen/name_tables.h"
#include "runtime/text.h"

void ResolvedTable::Add(const char* text, uint32_t length, ReadingKind reading, std::string& readingStore)
{
    ResolvedEntry& entry = entries_.emplace_back();
    entry.text.Set(text, length);
    if (reading == ReadingKind::Surname)
        readingStore = SurnameWord(text, length);
    else
        AppendGivenNameReading(readingStore, text, length);
    auto readingLength = static_cast<uint32_t>(readingStore.size());
    entry.reading.Set(readingStore.data(), readingLength);
    entry.readingOpensWithAoe = OpensWithAoe(readingStore.data(), readingLength);
    longestText_ = std::max(longestText_, length);
    longestReading_ = std::max(longestReading_, readingLength);
}

ResolvedTable::ResolvedTable(ArrayValue table, ReadingKind reading)
{
    int32_t count = ArrayElementCount(table);
    entries_.reserve(count);
    readings_.resize(count);
    std::unordered_map<std::string_view, uint32_t> ids;
    for (int32_t position = 0; position < count; ++position) {
        const char* text = ArrayElementAt<TextValue>(table, position + 1);
        Add(text, static_cast<uint32_t>(TextLength(text)), reading, readings_[position]);
        auto [found, added] = ids.try_emplace(std::string_view(text, entries_.back().text.length), distinct());
        if (added) firstPositions_.push_back(static_cast<uint32_t>(position));
        entries_.back().id = found->second;
    }
}

ResolvedTable::ResolvedTable(const char* surname, uint32_t length)
{
    readings_.resize(1);
    Add(surname, length, ReadingKind::Surname, readings_[0]);
    firstPositions_.push_back(0);
}

namespace {

std::unique_ptr<ResolvedTable> surnames, maleGiven, femaleGiven;

const ResolvedTable& Resolved(std::unique_ptr<ResolvedTable>& resolved, ArrayValue table, ReadingKind reading)
{
    if (!resolved) resolved = std::make_unique<ResolvedTable>(table, reading);
    return *resolved;
}

}  // namespace

const ResolvedTable& ResolvedSurnames() { return Resolved(surnames, Surnames, ReadingKind::Surname); }

const ResolvedTable& ResolvedGivenChars(bool isMale)
{
    return isMale ? Resolved(maleGiven, MaleGivenChars, ReadingKind::GivenName)
                  : Resolved(femaleGiven, FemaleGivenChars, ReadingKind::GivenName);
}

void ForgetResolvedTables()
{
    surnames.reset();
    maleGiven.reset();
    femaleGiven.reset();
}
