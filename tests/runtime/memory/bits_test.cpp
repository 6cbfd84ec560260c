// Bitwise operations and truncation to integers.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/memory/bits.h"
#include "runtime/memory/conversions.h"

namespace {

TEST(Bits, OrAndCombineEveryValue)
{
    EXPECT_EQ(BitOr({0x10, 0x20, 0x40}), 0x70);
    EXPECT_EQ(BitOr({0x5}), 0x5);
    EXPECT_EQ(BitAnd({0x12345678, 0xFFFF}), 0x5678);
    EXPECT_EQ(BitAnd({-1, 0x0F0F, 0x00FF}), 0x000F);
}

TEST(Bits, ShiftRightIsArithmeticModulo32)
{
    struct Case {
        int32_t value, count, expected;
    };
    static const Case cases[] = {
        {-65536, 16, -1}, {0x12345678, 16, 0x1234}, {5, 32, 5}, {5, 33, 2}, {int32_t(0x80000000), 31, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " >> " << c.count);
        EXPECT_EQ(ShiftRight(c.value, c.count), c.expected);
    }
}

TEST(Conversions, TruncateTowardZeroKeepingTheLow32Bits)
{
    struct Case {
        double value;
        int32_t expected;
    };
    static const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {-0.5, 0}, {0.0, 0}, {4294967301.0, 5}, {-4294967297.0, -1},
        {1e300, 0}, {-1e300, 0}, {9223372036854775808.0, 0}, {NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TruncateToInteger(c.value), c.expected);
    }
}

}  // namespace
