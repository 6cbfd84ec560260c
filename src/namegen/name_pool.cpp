// The pool of names not in the list yet: the list's names taken out, the rest enumerated.
#include "namegen/name_pool.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "namegen/hanzi_readings.h"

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

void NamePool::TakeLine(const char* line, uint32_t length)
{
    boundaries_.clear();
    for (uint32_t at = 0; at < length;) {
        boundaries_.push_back(at);
        bool pair = IsGbkLeadByte(static_cast<unsigned char>(line[at])) && at + 1 < length &&
                    IsGbkTrailByte(static_cast<unsigned char>(line[at + 1]));
        at += pair ? 2 : 1;
    }
    boundaries_.push_back(length);
    auto startsCharacter = [&](uint32_t at) { return std::binary_search(boundaries_.begin(), boundaries_.end(), at); };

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

void NamePool::Parts(uint32_t key, const ResolvedEntry*& surname, const ResolvedEntry*& first,
                     const ResolvedEntry*& second) const
{
    second = &givenTable_.EntryWithId(key % given_);
    key /= given_;
    first = &givenTable_.EntryWithId(key % given_);
    surname = &surnames_.EntryWithId(key / given_);
}
