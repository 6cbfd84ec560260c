// The readings given-name characters take in a name where that is not their most common
// reading (兴 xīng, not xìng): a reviewed table of its own.
#pragma once

#include <cstdint>

struct GivenNameReading {
    const char* character;  // one Hanzi, GBK
    const char* reading;    // a syllable of HanziSyllables, GBK
};

extern const GivenNameReading GivenNameReadings[];
extern const int32_t GivenNameReadingCount;

// The position in HanziSyllables of the reading the character takes in a given name.
uint16_t GivenNameSyllableAt(unsigned char lead, unsigned char trail);
