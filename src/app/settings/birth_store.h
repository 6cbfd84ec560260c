// The child's birth as the registry holds it under the settings key, in the text forms of
// namegen/calendar/birth_text.h: each missing or malformed value stands for its default alone.
#pragma once

#include <optional>

#include "namegen/calendar/birth_moment.h"

extern const char BirthMomentValue[];     // "BirthMoment": REG_SZ, the clock's date and time; empty for none
extern const char BirthUtcOffsetValue[];  // "BirthUtcOffset": REG_SZ, "+HH:MM"; empty for 北京时间
extern const char BirthLongitudeValue[];  // "BirthLongitude": REG_SZ, east longitude; empty for no true solar time
extern const char ZiHourRuleValue[];      // "ZiHourRule": DWORD, 0 23 点换日, 1 0 点换日

// The stored birth; nothing when BirthMoment is missing, empty, malformed or a moment the chart
// cannot be counted for (CheckBirth). A malformed offset is 北京时间, a malformed longitude no
// true solar time, a malformed rule 23 点换日.
std::optional<BirthMoment> ReadStoredBirth();

// The stored 子时 rule alone, for a dialog that has no birth to show yet.
ZiHourRule ReadStoredZiHourRule();

// Writes the four values. One that cannot be written is left aside: the birth still holds for
// this run (settings_in_force).
void StoreBirth(const BirthMoment& birth);

// Empties BirthMoment, BirthUtcOffset and BirthLongitude; the 子时 rule stays, as the family's
// choice of school rather than a part of the birth.
void ClearStoredBirth();
