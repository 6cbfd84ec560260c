// Truncation of floating-point values to 32-bit integers.
#include "runtime/memory/conversions.h"

#include <cmath>

int32_t TruncateToInteger(double value)
{
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!(std::fabs(value) < limit)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value))));
}
