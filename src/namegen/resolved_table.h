// The name tables resolved for making batches: each position's bytes ready to copy, its reading
// and the number of its distinct entry. Resolved once per loading of the tables.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/array.h"

// A piece of a line. Up to Padded bytes are also kept in a padded copy, written Padded bytes at
// a time (the line's room must have that much to spare); a longer piece is copied as it is.
template <uint32_t Padded>
struct Piece {
    static constexpr uint32_t slack = Padded;

    const char* text = "";
    uint32_t length = 0;
    char padded[Padded] = {};

    void Set(const char* bytes, uint32_t count)
    {
        text = bytes;
        length = count;
        std::memset(padded, 0, sizeof padded);
        if (count <= Padded) std::memcpy(padded, bytes, count);
    }

    char* WriteAt(char* to) const
    {
        if (length <= Padded)
            std::memcpy(to, padded, Padded);
        else
            std::memcpy(to, text, length);
        return to + length;
    }
};

struct ResolvedEntry {
    Piece<8> text;
    Piece<16> reading;
    bool readingOpensWithAoe = false;  // takes an apostrophe after another syllable
    uint32_t id = 0;                   // the same for equal texts, 0 up to distinct - 1
};

// A drawn name in resolved entries: its surname and its two given-name characters.
struct ResolvedName {
    const ResolvedEntry* surname;
    const ResolvedEntry* firstGiven;
    const ResolvedEntry* secondGiven;
};

// What a table entry is read as.
enum class ReadingKind { Surname, GivenName };

class ResolvedTable {
public:
    // table must outlive this.
    ResolvedTable(ArrayValue table, ReadingKind reading);
    // A table of one entry: a surname the user gave (surname must outlive this).
    ResolvedTable(const char* surname, uint32_t length);
    ResolvedTable(const ResolvedTable&) = delete;
    ResolvedTable& operator=(const ResolvedTable&) = delete;

    uint32_t size() const { return static_cast<uint32_t>(entries_.size()); }
    const ResolvedEntry& operator[](uint32_t position) const { return entries_[position]; }

    uint32_t distinct() const { return static_cast<uint32_t>(firstPositions_.size()); }
    // A position that holds the entry with this id.
    const ResolvedEntry& EntryWithId(uint32_t id) const { return entries_[firstPositions_[id]]; }

    uint32_t longestText() const { return longestText_; }
    uint32_t longestReading() const { return longestReading_; }

private:
    void Add(const char* text, uint32_t length, ReadingKind reading, std::string& readingStore);

    std::vector<ResolvedEntry> entries_;
    std::vector<std::string> readings_;  // sized once: the pieces point into them
    std::vector<uint32_t> firstPositions_;
    uint32_t longestText_ = 0;
    uint32_t longestReading_ = 0;
};

// The three name tables as they are loaded now, resolved on first use after each loading.
const ResolvedTable& ResolvedSurnames();
const ResolvedTable& ResolvedGivenChars(bool isMale);

// Drops what was resolved: the tables are about to change.
void ForgetResolvedTables();
