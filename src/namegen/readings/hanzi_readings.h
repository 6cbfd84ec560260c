// The Mandarin reading of every Hanzi in GBK: a syllable table and an index by the two GBK bytes.
#pragma once

#include <cstdint>

// One reading in lower-case Hanyu Pinyin with tone marks, as GBK bytes (a tone-marked vowel
// takes two), at most seven.
struct SyllableSpelling {
    uint8_t length;
    char text[8];
};

inline constexpr int32_t GbkLeadCount = 0xFE - 0x81 + 1;   // lead bytes 0x81 to 0xFE
inline constexpr int32_t GbkTrailCount = 0xFE - 0x40 + 1;  // trail bytes 0x40 to 0xFE

// Positions 0 and 1 of HanziSyllables are no syllable: 0 marks a character that is not a Hanzi
// (the empty spelling), 1 a Hanzi without a reading ("?"). Readings follow from 2.
inline constexpr uint16_t NotHanzi = 0;
inline constexpr uint16_t HanziWithoutReading = 1;

extern const SyllableSpelling HanziSyllables[];
extern const int32_t HanziSyllableCount;

// By (lead - 0x81) * GbkTrailCount + (trail - 0x40): the position of the character's reading.
extern const uint16_t HanziSyllableIndex[GbkLeadCount * GbkTrailCount];

// The reading's position for a lead byte and a trail byte that form a GBK character.
inline uint16_t HanziSyllableAt(unsigned char lead, unsigned char trail)
{
    return HanziSyllableIndex[(lead - 0x81) * GbkTrailCount + (trail - 0x40)];
}
