// The random draw: stateless, every value computed afresh from the processor's time-stamp counter.
#pragma once

#include <cstdint>

// Where a draw takes its 32-bit starting value from.
using DrawSource = uint32_t (*)();

// Scatters a whole 64-bit counter reading through the splitmix64 finalizer (a bijection) and
// keeps the low 32 bits. Two readings a few hundred cycles apart differ by a nearly constant
// step, which the draw's multiply-add alone would carry straight into its results.
uint32_t MixCounterReading(uint64_t reading);

// The program's source: the time-stamp counter, read anew on every call, mixed.
uint32_t ReadMixedCounter();

// The source in force. Only tests replace it, to fix the value a draw starts from.
extern DrawSource ActiveDrawSource;
inline DrawSource& CurrentDrawSource() { return ActiveDrawSource; }

// A number from min to max, both inclusive. An omitted bound arrives as 0 and is used as 0 (the
// given-flags are not consulted); a max of 0 stands for 2147483647. Only 15 bits of the
// scrambled value reach the result, so of a range wider than 32768 only the first 32768 values occur.
int32_t RandomInRange(int32_t min, bool minGiven, int32_t max, bool maxGiven);

// The 15 bits of a draw that RandomInRange reduces: the scrambled starting value.
inline uint32_t DrawFifteenBits()
{
    uint32_t x = ActiveDrawSource();
    x = x * 214013u + 2531011u;
    return (x >> 16) & 0x7FFF;
}

// RandomInRange(1, true, n, true) - 1, for one n from 1 to 2147483647 drawn from again and again:
// the remainder comes from a multiplication by a reciprocal fixed once, not a division. For
// r < 2^15 and m = ceil(2^31 / n), (r * m) >> 31 is exactly r / n rounded down: the error of m
// adds less than 1 / (2n) to a quotient whose fraction is at most 1 - 1/n.
class PositionDraw {
public:
    // An n of 0 (an empty table) is accepted so that its size can be asked; Next is not.
    explicit PositionDraw(uint32_t n)
        : n_(n), reciprocal_(n ? static_cast<uint32_t>(((1ull << 31) + n - 1) / n) : 0)
    {
    }

    uint32_t Next() const { return Of(DrawFifteenBits()); }

    // The position for the 15 bits r of a draw.
    uint32_t Of(uint32_t r) const
    {
        uint32_t quotient = static_cast<uint32_t>((uint64_t(r) * reciprocal_) >> 31);
        return r - quotient * n_;
    }

    uint32_t count() const { return n_; }

private:
    uint32_t n_;
    uint32_t reciprocal_;
};

// The whole scrambled starting value of a draw, 32 bits, of which DrawFifteenBits keeps bits 16
// to 30. The scrambling is a bijection, so each bit is as even as the source's.
inline uint32_t DrawThirtyTwoBits() { return ActiveDrawSource() * 214013u + 2531011u; }

// A position below n from one draw: for n up to 32768 as PositionDraw draws it; above (a book
// has more names than 15 bits hold), the draw's 32 bits scaled to n, every position taking
// 2^32 / n of them rounded one way or the other.
class TableDraw {
public:
    explicit TableDraw(uint32_t n) : narrow_(n), n_(n) {}

    uint32_t Next() const
    {
        if (n_ <= 0x8000) return narrow_.Next();
        return static_cast<uint32_t>((uint64_t(DrawThirtyTwoBits()) * n_) >> 32);
    }

private:
    PositionDraw narrow_;
    uint32_t n_;
};

// Two positions from one draw, for a loop that wants both at the cost of one counter reading:
// the first below n, the draw's 32 bits scaled to n as TableDraw scales them; the second below m,
// what that scaling leaves over (x * n mod 2^32, which runs through 2^32 in steps of n while the
// first stays put) scaled to m. Each of the n * m pairs of positions takes 2^32 / (n * m) of the
// 2^32 draws, rounded one way or the other. With an m of 1 the second is always 0.
class TwoPositionsDraw {
public:
    struct Positions {
        uint32_t first;
        uint32_t second;
    };

    TwoPositionsDraw(uint32_t n, uint32_t m) : n_(n), m_(m) {}

    Positions Next() const { return Of(DrawThirtyTwoBits()); }

    // The positions for the scrambled 32 bits x of a draw.
    Positions Of(uint32_t x) const
    {
        const uint64_t scaled = uint64_t(x) * n_;
        return {static_cast<uint32_t>(scaled >> 32), static_cast<uint32_t>(((scaled & 0xFFFFFFFFu) * m_) >> 32)};
    }

private:
    uint32_t n_;
    uint32_t m_;
};

// An index below n (at least 1) from one draw, or from two when n exceeds the 32,768 values one
// gives; for draws over a size that changes from draw to draw.
uint32_t DrawBelow(uint32_t n);
