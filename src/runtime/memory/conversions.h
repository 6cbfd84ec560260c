// Conversions of numbers to the program's 32-bit integers.
#pragma once

#include <cstdint>

// Drops the fraction toward zero and keeps the low 32 bits of the 64-bit integer
// (values beyond the 64-bit range, and NaN, give 0 as the processor's conversion does).
int32_t TruncateToInteger(double value);
