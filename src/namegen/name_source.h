// Where the given names of a batch come from: the common tables or one of four books of poetry.
#pragma once

#include <cstdint>

// The values are the ones the registry stores (NameSource, 0 to 4).
enum class NameSource : uint8_t { CommonChars = 0, Shijing = 1, Chuci = 2, Tangshi = 3, Songci = 4 };
