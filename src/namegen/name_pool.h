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

    // Takes every name of the pool that a line of listText holds (the name before a tab, if any).
    void TakeNamesInList(const char* listText);

    uint32_t Key(const ResolvedEntry& surname, const ResolvedEntry& first, const ResolvedEntry& second) const
    {
        return (surname.id * given_ + first.id) * given_ + second.id;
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

    // The parts of the name a key stands for.
    void Parts(uint32_t key, const ResolvedEntry*& surname, const ResolvedEntry*& first, const ResolvedEntry*& second) const;

private:
    void TakeLine(const char* line, uint32_t length);

    const ResolvedTable& surnames_;
    const ResolvedTable& givenTable_;
    uint32_t given_;
    uint32_t size_;
    uint32_t remaining_;
    std::vector<uint32_t>& bits_;  // one program-wide block, kept for the next pool
    std::vector<uint32_t> givenLengths_;  // the distinct lengths of given-name entries
    std::vector<uint32_t> boundaries_;    // scratch: where the characters of a line start
    std::unordered_map<std::string_view, uint32_t> surnameIds_, givenIds_;  // while taking a list
};
