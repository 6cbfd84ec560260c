// A book's pairs packed for the batch loop: 8 bytes a pair, so that a batch's random reads of
// tens of thousands of them stay in the cache, with each pair's citation ready to copy whole.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "namegen/names/resolved_table.h"

// A pair's two characters as shown, and where its line's citation and line end stand.
struct PackedPair {
    char text[4];
    uint32_t citation;  // its start in VerseSteps in the low 20 bits, its length in the high 12
};

class PackedPairs {
public:
    static constexpr uint32_t lineEndLength = 2;  // "\r\n"

    // The pairs of table, whose verses are views into cited, each followed there by "\r\n" and
    // starting on a multiple of VerseStep with a whole step readable past its line end. Null
    // when one does not pack: a text other than four bytes, a verse not so laid out.
    static std::unique_ptr<const PackedPairs> Pack(const ResolvedTable& table, std::string_view cited);

    uint32_t size() const { return static_cast<uint32_t>(pairs_.size()); }
    const PackedPair* pairs() const { return pairs_.data(); }
    const char* cited() const { return cited_; }

    // Copies the pair's citation and line end from cited() in whole VerseSteps (the room must
    // have one to spare) and returns the end of the line. Static, so that a loop keeps cited()
    // in a register across its writes.
    static char* WriteCitation(char* to, const char* cited, const PackedPair& pair)
    {
        const char* from = cited + (pair.citation & startMask) * VerseStep;
        const uint32_t length = pair.citation >> lengthShift;
        for (uint32_t step = 0; step < length; step += VerseStep) std::memcpy(to + step, from + step, VerseStep);
        return to + length;
    }

private:
    static constexpr uint32_t lengthShift = 20;
    static constexpr uint32_t startMask = (1u << lengthShift) - 1;

    explicit PackedPairs(const char* cited) : cited_(cited) {}

    const char* cited_;
    std::vector<PackedPair> pairs_;
};
