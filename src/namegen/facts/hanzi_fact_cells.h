// The generated facts of every Hanzi in GBK, one cell for each lead and trail byte.
#pragma once

#include <cstdint>

#include "namegen/readings/hanzi_readings.h"

// A cell of zeros is no Hanzi. flags: the level (0 outside the general standard table, 1 to 3)
// in its low two bits, and HanziInGb2312.
struct HanziFactCell {
    uint8_t totalStrokes;
    uint8_t kangxiStrokes;
    uint8_t flags;
};

inline constexpr uint8_t HanziLevelBits = 3;
inline constexpr uint8_t HanziInGb2312 = 4;

// A Hanzi Unihan gives no English gloss.
inline constexpr uint32_t NoGloss = 0xFFFFFFFF;

// By (lead - 0x81) * GbkTrailCount + (trail - 0x40), as HanziSyllableIndex.
extern const HanziFactCell HanziFactCells[GbkLeadCount * GbkTrailCount];

// Where the character's gloss starts in HanziGlosses, or NoGloss.
extern const uint32_t HanziGlossOffsets[GbkLeadCount * GbkTrailCount];

// The glosses one after another, each ended by a NUL.
extern const char HanziGlosses[];
