// Births for tests from their stored forms.
#include "support/stored_birth.h"

#include <string>

#include <gtest/gtest.h>

#include "namegen/calendar/birth_text.h"

BirthMoment StoredBirth(std::string_view moment, std::string_view offset, std::string_view longitude, ZiHourRule rule)
{
    BirthMoment birth;
    const std::optional<StoredBirthDate> date = ParseBirthMomentText(moment);
    EXPECT_TRUE(date) << std::string(moment);
    if (date) {
        birth.year = date->year;
        birth.month = date->month;
        birth.day = date->day;
        birth.hourKnown = date->hourKnown;
        birth.hour = date->hour;
        birth.minute = date->minute;
        birth.repeated = date->repeated;
    }
    if (!offset.empty()) {
        const std::optional<int32_t> minutes = ParseUtcOffsetText(offset);
        EXPECT_TRUE(minutes) << std::string(offset);
        birth.beijingClock = false;
        birth.utcOffsetMinutes = minutes.value_or(0);
    }
    if (!longitude.empty()) {
        const std::optional<double> degrees = ParseLongitudeText(longitude);
        EXPECT_TRUE(degrees) << std::string(longitude);
        birth.trueSolarTime = true;
        birth.longitude = degrees.value_or(0);
    }
    birth.ziRule = rule;
    return birth;
}
