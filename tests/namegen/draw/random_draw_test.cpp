// RandomInRange with fixed starting values, over every range up to 32768, and the counter mix.
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixed_draw_source.h"
#include "namegen/draw/random_draw.h"

namespace {

TEST(RandomInRange, FixedStartingValuesGiveTheKnownDraws)
{
    struct Case {
        uint32_t x;
        int32_t n;
        int32_t expected;
    };
    static const Case cases[] = {
        {0, 302, 39},          {0, 324, 39},          {0, 486, 39},
        {1, 302, 42},          {1, 324, 42},          {1, 486, 42},
        {0x12345678, 302, 2},  {0x12345678, 324, 6},  {0x12345678, 486, 168},
        {0xFFFFFFFF, 302, 36}, {0xFFFFFFFF, 324, 36}, {0xFFFFFFFF, 486, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << std::dec << " over " << c.n);
        FixedDrawSource source(c.x);
        EXPECT_EQ(RandomInRange(1, true, c.n, true), c.expected);
        EXPECT_EQ(source.reads(), 1);
    }
}

TEST(RandomInRange, MinZeroAndMaxOmittedGiveTheScrambledValueItself)
{
    struct Case {
        uint32_t x;
        int32_t r;
    };
    static const Case cases[] = {{0, 38}, {1, 41}, {0x12345678, 13289}, {0xFFFFFFFF, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        FixedDrawSource source(c.x);
        EXPECT_EQ(RandomInRange(0, false, 0, false), c.r);
        EXPECT_EQ(RandomInRange(0, true, 0, true), c.r);
    }
}

// 65,536 consecutive starting values reach every one of the 32,768 scrambled values.
TEST(RandomInRange, StaysWithinItsBoundsAndReachesEveryPositionUpTo32768)
{
    static const int32_t sizes[] = {1, 2, 3, 7, 302, 324, 486, 1000, 32767, 32768};
    std::vector<uint32_t> consecutive(0x10000);
    for (uint32_t x = 0; x < consecutive.size(); ++x) consecutive[x] = x;
    for (int32_t n : sizes) {
        SCOPED_TRACE(n);
        FixedDrawSource source(consecutive);
        std::vector<bool> reached(n + 1, false);
        for (size_t i = 0; i < consecutive.size(); ++i) {
            int32_t result = RandomInRange(1, true, n, true);
            ASSERT_GE(result, 1) << i;
            ASSERT_LE(result, n) << i;
            reached[result] = true;
        }
        int32_t missed = 0;
        for (int32_t k = 1; k <= n; ++k) missed += !reached[k];
        EXPECT_EQ(missed, 0);
    }
}

TEST(RandomInRange, EdgeRanges)
{
    static const uint32_t starts[] = {0, 1, 0x12345678, 0x80000000, 0xFFFFFFFF};
    for (uint32_t x : starts) {
        SCOPED_TRACE(x);
        FixedDrawSource source(x);
        int32_t r = RandomInRange(0, true, 0, false);
        EXPECT_EQ(RandomInRange(5, true, 5, true), 5);
        EXPECT_EQ(RandomInRange(-3, true, -3, true), -3);
        // A max of 0 stands for 2147483647, so the offset is r itself.
        EXPECT_EQ(RandomInRange(100, true, 0, true), 100 + r);
        // The whole 32-bit range has span 0 after wrapping: it takes r unreduced.
        EXPECT_EQ(RandomInRange(INT_MIN, true, INT_MAX, true), INT_MIN + r);
    }
}

// The batch's draw, with its reciprocal in place of the division, gives RandomInRange's
// positions for every scrambled value and every kind of size.
TEST(PositionDraw, GivesRandomInRangesPositions)
{
    static const uint32_t sizes[] = {1, 2, 3, 7, 151, 302, 324, 486, 1000, 32767, 32768, 32769, 65536, 100000,
                                     0x7FFFFFFF};
    std::vector<uint32_t> consecutive(0x10000);
    for (uint32_t x = 0; x < consecutive.size(); ++x) consecutive[x] = x;
    for (uint32_t n : sizes) {
        SCOPED_TRACE(n);
        std::vector<int32_t> expected;
        {
            FixedDrawSource source(consecutive);
            for (size_t i = 0; i < consecutive.size(); ++i) expected.push_back(RandomInRange(1, true, n, true) - 1);
        }
        FixedDrawSource source(consecutive);
        PositionDraw draw(n);
        for (size_t i = 0; i < consecutive.size(); ++i) ASSERT_EQ(int32_t(draw.Next()), expected[i]) << i;
    }
}

// One draw for two positions: every pair of positions is as likely as another, to one draw in
// 2^32 / (n * m). Shown over all the draws of the first, a middle and the last first position,
// for a book's pairs with the surnames, with a few surnames, and with a typed one.
TEST(TwoPositionsDraw, GivesEveryPairOfPositionsItsShareOfTheDraws)
{
    struct Case {
        uint32_t n;
        uint32_t m;
    };
    static const Case cases[] = {{64380, 486}, {28345, 486}, {35813, 486}, {40000, 7}, {30000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " x " << c.m);
        const TwoPositionsDraw draw(c.n, c.m);
        const uint64_t fewest = (1ull << 32) / (uint64_t(c.n) * c.m);
        for (uint64_t first : {uint64_t(0), uint64_t(c.n / 2), uint64_t(c.n - 1)}) {
            std::vector<uint32_t> draws(c.m);
            const uint64_t from = ((first << 32) + c.n - 1) / c.n;
            const uint64_t to = (((first + 1) << 32) + c.n - 1) / c.n;
            for (uint64_t x = from; x < to; ++x) {
                const TwoPositionsDraw::Positions positions = draw.Of(static_cast<uint32_t>(x));
                ASSERT_EQ(positions.first, first) << x;
                ASSERT_LT(positions.second, c.m) << x;
                ++draws[positions.second];
            }
            for (uint32_t second = 0; second < c.m; ++second) {
                ASSERT_GE(draws[second], fewest) << first << ", " << second;
                ASSERT_LE(draws[second], fewest + 1) << first << ", " << second;
            }
        }
    }
    // Next reads the source once and scrambles it as every draw does.
    FixedDrawSource source(12345u);
    const TwoPositionsDraw::Positions drawn = TwoPositionsDraw(64380, 486).Next();
    const TwoPositionsDraw::Positions expected = TwoPositionsDraw(64380, 486).Of(12345u * 214013u + 2531011u);
    EXPECT_EQ(source.reads(), 1);
    EXPECT_EQ(drawn.first, expected.first);
    EXPECT_EQ(drawn.second, expected.second);
}

TEST(RandomInRange, TheProgramDrawsFromTheMixedCounter)
{
    EXPECT_EQ(CurrentDrawSource(), &ReadMixedCounter);
}

TEST(MixCounterReading, IsTheSplitmix64Finalizer)
{
    struct Case {
        uint64_t reading;
        uint32_t mixed;
    };
    // The first outputs of splitmix64 seeded with 0 are these readings, finalized.
    static const Case cases[] = {
        {0x0000000000000000ull, 0x00000000u},
        {0x9E3779B97F4A7C15ull, 0x7B1DCDAFu},
        {0x3C6EF372FE94F82Aull, 0xA1B965F4u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.reading);
        EXPECT_EQ(MixCounterReading(c.reading), c.mixed);
    }
}

// Readings one cycle apart land far apart: the high half of the reading matters as well.
TEST(MixCounterReading, ScattersNeighbouringReadings)
{
    for (uint64_t reading : {0x1000ull, 0x123456789ABCull, 0xFFFFFFFFull}) {
        SCOPED_TRACE(reading);
        uint32_t here = MixCounterReading(reading);
        EXPECT_GE(__builtin_popcount(here ^ MixCounterReading(reading + 1)), 8);
        EXPECT_NE(here, MixCounterReading(reading + (1ull << 32)));
    }
}

}  // namespace
