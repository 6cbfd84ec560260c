// Bitwise operations on 32-bit integers, as the framework combines styles and splits parameters.
#pragma once

#include <cstdint>
#include <initializer_list>

int32_t BitOr(std::initializer_list<int32_t> values);
int32_t BitAnd(std::initializer_list<int32_t> values);

// Arithmetic shift right (the sign bit is copied) by count mod 32 places.
int32_t ShiftRight(int32_t value, int32_t count);
