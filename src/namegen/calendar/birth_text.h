// The stored forms of a birth (the registry's strings), written and parsed strictly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "namegen/calendar/birth_moment.h"

// The BirthMoment value: "YYYY-MM-DD HH:MM", or "YYYY-MM-DD" when the hour is unknown. Where the
// clock hour happened twice, the offset the clock had then follows after a blank:
// "1991-09-15 01:30 +09:00" (the earlier, summer time) / "1991-09-15 01:30 +08:00" (the later).
struct StoredBirthDate {
    int32_t year, month, day;
    bool hourKnown;
    int32_t hour, minute;
    RepeatedHour repeated;
};

// nullopt when the text is not of that form (the date's and the time's ranges are checked too).
std::optional<StoredBirthDate> ParseBirthMomentText(std::string_view text);
std::string BirthMomentText(const BirthMoment& birth);

// "+08:00" / "-05:30" to minutes east of UTC, -14:00 to +14:00; nullopt when malformed.
std::optional<int32_t> ParseUtcOffsetText(std::string_view text);
std::string UtcOffsetText(int32_t minutes);

// An east longitude in degrees, "116.4", -180 to 180; nullopt when malformed.
std::optional<double> ParseLongitudeText(std::string_view text);
std::string LongitudeText(double longitude);

// The longitude as the report names it (GBK): "东经 116.4°", "西经 74°".
std::string LongitudeName(double longitude);
