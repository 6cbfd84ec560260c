// A draw source that replays fixed values, for tests.
#include "support/fixed_draw_source.h"

#include <utility>

#include "namegen/draw/random_draw.h"

namespace {

std::vector<uint32_t> values;
size_t next;
int readCount;

uint32_t NextValue()
{
    ++readCount;
    uint32_t value = values[next];
    next = (next + 1) % values.size();
    return value;
}

}  // namespace

FixedDrawSource::FixedDrawSource(uint32_t value) : FixedDrawSource(std::vector<uint32_t>{value}) {}

FixedDrawSource::FixedDrawSource(std::vector<uint32_t> sequence)
{
    values = std::move(sequence);
    next = 0;
    readCount = 0;
    CurrentDrawSource() = &NextValue;
}

FixedDrawSource::~FixedDrawSource() { CurrentDrawSource() = &ReadMixedCounter; }

int FixedDrawSource::reads() const { return readCount; }

int32_t ExpectedPosition(uint32_t x, int32_t n)
{
    uint32_t r = ((x * 214013u + 2531011u) >> 16) & 0x7FFF;
    return 1 + static_cast<int32_t>(r % static_cast<uint32_t>(n));
}

uint32_t StartingValueFor(int32_t position, int32_t n)
{
    for (uint32_t x = 0; x < 0x10000; ++x)
        if (ExpectedPosition(x, n) == position) return x;
    return 0xFFFFFFFF;
}

ScaledPositions ExpectedScaledPositions(uint32_t x, uint32_t n, uint32_t m)
{
    const uint64_t scaled = uint64_t(x * 214013u + 2531011u) * n;
    const uint64_t leftOver = scaled % (1ull << 32);
    return {static_cast<uint32_t>(scaled / (1ull << 32)), static_cast<uint32_t>(leftOver * m / (1ull << 32))};
}

uint32_t StartingValueScrambledTo(uint32_t scrambled)
{
    // The inverse of the odd multiplier modulo 2^32, by Newton's iteration (each step doubles
    // the bits that are right).
    uint32_t inverse = 214013u;
    for (int step = 0; step < 5; ++step) inverse *= 2u - 214013u * inverse;
    return (scrambled - 2531011u) * inverse;
}
