// Fixes the value that every draw starts from, for the length of a scope.
#pragma once

#include <cstdint>
#include <vector>

class FixedDrawSource {
public:
    // Every draw starts from value.
    explicit FixedDrawSource(uint32_t value);
    // Draws take the values in turn, from the start again once they run out.
    explicit FixedDrawSource(std::vector<uint32_t> sequence);
    ~FixedDrawSource();  // back to the real counter
    FixedDrawSource(const FixedDrawSource&) = delete;
    FixedDrawSource& operator=(const FixedDrawSource&) = delete;

    // Draws made since the scope began.
    int reads() const;
};

// What a draw over n positions gives for the starting value x: the formula, written out again.
int32_t ExpectedPosition(uint32_t x, int32_t n);

// A starting value from which a draw over n positions (n at most 32768) gives position.
uint32_t StartingValueFor(int32_t position, int32_t n);

// The two positions, 0 up to n - 1 and 0 up to m - 1, that one draw of a book batch gives for the
// starting value x: the scrambled 32 bits scaled to n, and what that scaling leaves over scaled to m.
struct ScaledPositions {
    uint32_t first;
    uint32_t second;
};
ScaledPositions ExpectedScaledPositions(uint32_t x, uint32_t n, uint32_t m);

// The starting value whose scrambled 32 bits are scrambled.
uint32_t StartingValueScrambledTo(uint32_t scrambled);
