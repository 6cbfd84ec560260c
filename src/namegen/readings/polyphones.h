// The Hanzi that have more than one reading in common use (乐 lè/yuè, 茜 qiàn/xī), from a
// generated table.
#pragma once

#include <cstdint>
#include <string_view>

struct Polyphone {
    const char* character;  // one Hanzi, GBK
    const char* readings;   // GBK, tone-marked, "/" between them, the most common first
};

// Ordered by the characters' GBK bytes.
extern const Polyphone Polyphones[];
extern const int32_t PolyphoneCount;

// The readings of a GBK character that has more than one in common use, else null.
const char* CommonReadingsOf(std::string_view character);
