// Cutting a text into pieces at a separator, walking GBK by characters.
#pragma once

#include <cstdint>

#include "runtime/memory/array.h"

// A new one-dimensional array of new texts: the pieces of text between the separators.
// An omitted separator is ","; an omitted limit means no limit, a negative one counts as 0.
// A separator is matched only where a character starts, never inside a double-byte one.
ArrayValue SplitText(const char* text, const char* separator = ",", bool separatorGiven = true,
                     int32_t limit = 0, bool limitGiven = false);
