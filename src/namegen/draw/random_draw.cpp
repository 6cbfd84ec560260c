// The stateless counter draw.
#include "namegen/draw/random_draw.h"

#include <x86intrin.h>

uint32_t MixCounterReading(uint64_t reading)
{
    uint64_t z = reading;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

uint32_t ReadMixedCounter() { return MixCounterReading(__rdtsc()); }

DrawSource ActiveDrawSource = &ReadMixedCounter;

int32_t RandomInRange(int32_t min, bool /*minGiven*/, int32_t max, bool /*maxGiven*/)
{
    uint32_t r = DrawFifteenBits();
    if (max == 0) max = 0x7FFFFFFF;
    uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1;
    // A span of 0 is the whole 32-bit range, where every r already lies.
    uint32_t offset = span ? r % span : r;
    return static_cast<int32_t>(static_cast<uint32_t>(min) + offset);
}

uint32_t DrawBelow(uint32_t n)
{
    if (n <= 0x8000) return PositionDraw(n).Next();
    uint32_t wide = (DrawFifteenBits() << 15) | DrawFifteenBits();
    return wide % n;
}
