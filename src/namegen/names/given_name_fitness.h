// Which characters of a verse may stand in a given name.
#pragma once

#include <cstdint>

// A character as its two GBK bytes, lead << 8 | trail.
inline uint16_t GbkCode(unsigned char lead, unsigned char trail) { return static_cast<uint16_t>(lead << 8 | trail); }

// A Hanzi that is not unfit for a name, not a particle, and not one that only the other
// gender's table has (a character in neither table may come).
bool IsFitForGivenName(uint16_t code, bool isMale);
