// The name tables resolved for making batches: each position's bytes ready to copy, its reading,
// the number of its distinct entry and, for a book's entries, the verse it comes from. Resolved
// once per loading of the tables.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/memory/array.h"

class AvoidedChars;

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

// The widest padding of a piece: a line's room keeps this much to spare.
inline constexpr uint32_t PieceSlack = 16;

// A verse is copied in steps of this many bytes: the text it is kept in has room to read the
// last step whole, and a line's room keeps PieceSlack (as many) to spare.
inline constexpr uint32_t VerseStep = 16;

struct ResolvedEntry {
    Piece<8> text;  // as shown: in traditional forms when the table is
    Piece<16> reading;
    bool readingOpensWithAoe = false;  // takes an apostrophe after another syllable
    uint32_t id = 0;                   // the same for equal texts, 0 up to distinct - 1
    std::string_view verse;  // "\t《source》verse" for a book's entry, else empty; read in VerseSteps
};

// What a table entry is read as.
enum class ReadingKind { Surname, GivenName };

// The text an entry is shown as (its traditional forms), from its own; null shows it as it is.
using ShownForm = std::string (*)(std::string_view gbk);

// One entry of a book's table: its text, how it is shown, and the verse that holds it.
struct VerseEntry {
    std::string text;
    std::string shown;       // empty: shown as text
    std::string_view verse;  // kept by whoever made the entry
};

class ResolvedTable {
public:
    // table must outlive this.
    ResolvedTable(ArrayValue table, ReadingKind reading, ShownForm shown = nullptr);
    // A table of one entry: a surname the user gave, or a generation character.
    ResolvedTable(std::string_view text, ReadingKind reading, ShownForm shown = nullptr);
    // The entries of a book, read as given names.
    explicit ResolvedTable(const std::vector<VerseEntry>& entries);
    // The entries of base (which must outlive this) that hold no avoided character, shown or
    // as written, in their order: a draw keeps their odds among themselves.
    ResolvedTable(const ResolvedTable& base, const AvoidedChars& avoided);
    // The same, also without entries whose text as written holds a character outside levels
    // (AllWithinLevels).
    ResolvedTable(const ResolvedTable& base, const AvoidedChars& avoided, uint8_t levels);
    // The entries of base (which must outlive this) whose id keptIds marks (one byte for each of
    // base's distinct entries, nonzero to keep), in their order.
    ResolvedTable(const ResolvedTable& base, const std::vector<uint8_t>& keptIds);
    ResolvedTable(const ResolvedTable&) = delete;
    ResolvedTable& operator=(const ResolvedTable&) = delete;

    uint32_t size() const { return static_cast<uint32_t>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    const ResolvedEntry& operator[](uint32_t position) const { return entries_[position]; }

    uint32_t distinct() const { return static_cast<uint32_t>(firstPositions_.size()); }
    // A position that holds the entry with this id.
    const ResolvedEntry& EntryWithId(uint32_t id) const { return entries_[firstPositions_[id]]; }
    // The text of the entry with this id as written, before ShownForm.
    std::string_view WrittenWithId(uint32_t id) const { return written_[firstPositions_[id]]; }

    uint32_t longestText() const { return longestText_; }
    uint32_t longestReading() const { return longestReading_; }
    uint32_t longestVerse() const { return longestVerse_; }

private:
    // shownText is kept by the caller, or in store_.
    void Add(std::string_view text, ReadingKind reading, std::string_view shownText, std::string_view verse,
             bool typed = false);
    std::string_view Shown(std::string_view text, ShownForm shown);
    void Keep(const ResolvedEntry& entry, std::string_view written);
    void Number();

    std::vector<ResolvedEntry> entries_;
    std::vector<std::string_view> written_;  // each position's text before ShownForm
    std::deque<std::string> store_;          // texts the pieces point into; never moved
    std::vector<uint32_t> firstPositions_;
    uint32_t longestText_ = 0;
    uint32_t longestReading_ = 0;
    uint32_t longestVerse_ = 0;
};
