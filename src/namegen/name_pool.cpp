// The pool of names not in the list yet: the list's names taken out, the rest enumerated.
#include "namegen/name_pool.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "runtime/gbk_walk.h"

namespace {

// Texts to ids, for matching the parts of a line against a table.
std::unordered_map<std::string_view, uint32_t> IdsOf(const ResolvedTable& table)
{
    std::unordered_map<std::string_view, uint32_t> ids;
    for (uint32_t id = 0; id < table.distinct(); ++id) {
        const auto& text = table.EntryWithId(id).text;
        ids.emplace(std::string_view(text.text, text.length), id);
    }
    return ids;
}

// Over a megabyte for drawn surnames: fresh memory of that size costs a page fault every 4 KB
// at each press, a block kept costs only its clearing.
std::vector<uint32_t>& BitStorage()
{
    static std::vector<uint32_t> storage;
    return storage;
}

}  // namespace

NamePool::NamePool(const ResolvedTable& surnames, const ResolvedTable& given)
    : surnames_(surnames), givenTable_(given), given_(given.distinct()), bits_(BitStorage())
{
    size_ = surnames.distinct() * given_ * given_;
    remaining_ = size_;
    bits_.assign((size_ + 31) / 32, 0);
    for (uint32_t id = 0; id < given_; ++id) givenLengths_.push_back(given.EntryWithId(id).text.length);
    std::sort(givenLengths_.begin(), givenLengths_.end());
    givenLengths_.erase(std::unique(givenLengths_.begin(), givenLengths_.end()), givenLengths_.end());
}

void NamePool::TakeNamesInList(const char* listText)
{
    if (!listText || size_ == 0) return;
    surnameIds_ = IdsOf(surnames_);
    givenIds_ = IdsOf(givenTable_);
    // Line breaks and tabs are never part of a GBK character: the lines split on them safely.
    const char* line = listText;
    for (;;) {
        const char* end = line;
        while (*end && *end != '\n') ++end;
        const char* name = line;
        const char* nameEnd = name;
        while (nameEnd < end && *nameEnd != '\t' && *nameEnd != '\r') ++nameEnd;
        TakeLine(name, static_cast<uint32_t>(nameEnd - name));
        if (!*end) break;
        line = end + 1;
    }
    surnameIds_.clear();
    givenIds_.clear();
}

namespace {

// A blank as a reader sees one: the space, and the ideographic space U+3000 (GBK A1 A1).
bool IsBlank(const char* character, uint32_t length)
{
    return length == 1 ? *character == ' ' : character[0] == '\xA1' && character[1] == '\xA1';
}

}  // namespace

void NamePool::TakeLine(const char* line, uint32_t length)
{
    boundaries_.clear();
    for (uint32_t at = 0; at < length; at = static_cast<uint32_t>(NextGbkCharacter(line, at, length)))
        boundaries_.push_back(at);
    boundaries_.push_back(length);
    // A person reads the name without the blanks around it (found by characters: the last two
    // bytes A1 A1 may be a trail byte and a lone byte). No name ends in a blank; one may begin
    // with it (a typed surname of a blank), so the line counts with its first blanks too.
    size_t from = 0;
    size_t to = boundaries_.size() - 1;
    auto blankAt = [&](size_t i) { return IsBlank(line + boundaries_[i], boundaries_[i + 1] - boundaries_[i]); };
    while (to > from && blankAt(to - 1)) --to;
    TakeName(line, 0, boundaries_[to]);
    while (from < to && blankAt(from)) ++from;
    if (from > 0) TakeName(line, boundaries_[from], boundaries_[to]);
}

void NamePool::TakeName(const char* line, uint32_t start, uint32_t end)
{
    const uint32_t length = end - start;
    auto startsCharacter = [&](uint32_t at) {
        return std::binary_search(boundaries_.begin(), boundaries_.end(), start + at);
    };
    line += start;

    for (uint32_t secondLength : givenLengths_) {
        for (uint32_t firstLength : givenLengths_) {
            if (firstLength + secondLength >= length) continue;
            uint32_t secondAt = length - secondLength;
            uint32_t firstAt = secondAt - firstLength;
            if (!startsCharacter(secondAt) || !startsCharacter(firstAt)) continue;
            auto surname = surnameIds_.find(std::string_view(line, firstAt));
            auto first = givenIds_.find(std::string_view(line + firstAt, firstLength));
            auto second = givenIds_.find(std::string_view(line + secondAt, secondLength));
            if (surname == surnameIds_.end() || first == givenIds_.end() || second == givenIds_.end()) continue;
            uint32_t key = (surname->second * given_ + first->second) * given_ + second->second;
            if (!Taken(key)) Take(key);
        }
    }
}

std::vector<uint32_t> NamePool::RemainingKeys() const
{
    std::vector<uint32_t> keys;
    keys.reserve(remaining_);
    for (uint32_t word = 0; word < bits_.size(); ++word) {
        uint32_t open = ~bits_[word];
        while (open) {
            uint32_t key = word * 32 + static_cast<uint32_t>(__builtin_ctz(open));
            if (key >= size_) break;
            keys.push_back(key);
            open &= open - 1;
        }
    }
    return keys;
}

ResolvedName NamePool::NameWithKey(uint32_t key) const
{
    const ResolvedEntry* second = &givenTable_.EntryWithId(key % given_);
    key /= given_;
    const ResolvedEntry* first = &givenTable_.EntryWithId(key % given_);
    return {&surnames_.EntryWithId(key / given_), first, second};
}
