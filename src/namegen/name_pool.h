// The full names one batch may still make when no name may stand twice in the list.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "namegen/resolved_table.h"

// Every name is a key: (surname id * G + first character id) * G + second character id, over
// the distinct entries of the surname table (one for a given surname) and of the given-name
// table (G of them). A bit for each key says whether the name is taken.
class NamePool {
public:
    NamePool(const ResolvedTable& surnames, const ResolvedTable& given);

    // Takes every name of the pool that a line of listText holds: the name before a tab, if
    // any, without the blanks around it.
    void TakeNamesInList(const char* listText);

    uint32_t Key(const ResolvedName& name) const
    {
        return (name.surname->id * given_ + name.firstGiven->id) * given_ + name.secondGiven->id;
    }
    uint32_t size() const { return size_; }
    uint32_t remaining() const { return remaining_; }
    bool Taken(uint32_t key) const { return bits_[key >> 5] & (1u << (key & 31)); }
    void Take(uint32_t key)
    {
        bits_[key >> 5] |= 1u << (key & 31);
        --remaining_;
    }

    // The names not taken yet, in key order.
    std::vector<uint32_t> RemainingKeys() const;

    // The name a key stands for.
    ResolvedName NameWithKey(uint32_t key) const;

private:
    void TakeLine(const char* line, uint32_t length);
    // Takes the name that bytes start to end of line spell, if it is one of the pool's; the
    // line's character boundaries are in boundaries_.
    void TakeName(const char* line, uint32_t start, uint32_t end);

    const ResolvedTable& surnames_;
    const ResolvedTable& givenTable_;
    uint32_t given_;
    uint32_t size_;
    uint32_t remaining_;
    std::vector<uint32_t>& bits_;  // one program-wide block, kept for the next pool
    std::vector<uint32_t> givenLengths_;  // the distinct lengths of given-name entries
    std::vector<uint32_t> boundaries_;    // scratch: where the characters of a line start, and its end
    std::unordered_map<std::string_view, uint32_t> surnameIds_, givenIds_;  // while taking a list
};
