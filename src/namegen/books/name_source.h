// Where the given names of a batch come from: today's common tables or a book of poetry.
#pragma once

#include <cstdint>

// The values are stored (the registry's NameSource); the books follow PoetryBooks' order.
enum class NameSource : uint8_t { CommonChars = 0, Shijing = 1, Chuci = 2, Tangshi = 3, Songci = 4 };

inline constexpr uint8_t NameSourceCount = 5;
