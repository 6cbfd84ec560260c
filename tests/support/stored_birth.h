// A birth for a test, built from the stored forms the registry keeps (the program's own parsers).
#pragma once

#include <string_view>

#include "namegen/calendar/birth_moment.h"

// moment: "YYYY-MM-DD HH:MM", "YYYY-MM-DD" or "YYYY-MM-DD HH:MM +09:00"; offset: "" for the
// Beijing clock, else "+HH:MM"; longitude: "" for no true solar time. A malformed text fails the
// test that asked for it.
BirthMoment StoredBirth(std::string_view moment, std::string_view offset = "", std::string_view longitude = "",
                        ZiHourRule rule = ZiHourRule::DayChangesAt23);
