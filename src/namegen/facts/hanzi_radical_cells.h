// The generated 康熙 radical of every Hanzi in GBK, one cell for each lead and trail byte, and the
// radicals' written forms.
#pragma once

#include <cstdint>

#include "namegen/readings/hanzi_readings.h"

inline constexpr int32_t RadicalCount = 214;

// radical: 1 to 214 (0 for no Hanzi, or a Hanzi Unihan gives no radical); variant: the character
// writes the radical in its side or simplified form (氵, 灬, 艹, 刂, 钅 …).
struct HanziRadicalCell {
    uint8_t radical;
    uint8_t variant;
};

// A radical's own character and its side or simplified form ("" when it has none), GBK.
struct RadicalForms {
    const char* full;
    const char* variant;
};

// By (lead - 0x81) * GbkTrailCount + (trail - 0x40), as HanziSyllableIndex.
extern const HanziRadicalCell HanziRadicalCells[GbkLeadCount * GbkTrailCount];

// By radical number; entry 0 is empty.
extern const RadicalForms RadicalFormsOf[RadicalCount + 1];
