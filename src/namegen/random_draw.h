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
DrawSource& CurrentDrawSource();

// A number from min to max, both inclusive. An omitted bound arrives as 0 and is used as 0 (the
// given-flags are not consulted); a max of 0 stands for 2147483647. Only 15 bits of the
// scrambled value reach the result, so of a range wider than 32768 only the first 32768 values occur.
int32_t RandomInRange(int32_t min, bool minGiven, int32_t max, bool maxGiven);
