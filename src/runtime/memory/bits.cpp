// Bitwise OR, AND and arithmetic shift on 32-bit integers.
#include "runtime/memory/bits.h"

int32_t BitOr(std::initializer_list<int32_t> values)
{
    uint32_t result = 0;
    for (int32_t v : values) result |= static_cast<uint32_t>(v);
    return static_cast<int32_t>(result);
}

int32_t BitAnd(std::initializer_list<int32_t> values)
{
    uint32_t result = ~0u;
    for (int32_t v : values) result &= static_cast<uint32_t>(v);
    return static_cast<int32_t>(result);
}

int32_t ShiftRight(int32_t value, int32_t count) { return value >> (static_cast<uint32_t>(count) & 31); }
