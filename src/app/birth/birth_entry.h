// What the birth dialog's fields hold, read as a birth: the moment, or the line that says why
// not. A pure function of the fields' GBK texts and marks.
#pragma once

#include <optional>
#include <string>

#include "namegen/calendar/birth_moment.h"

struct BirthEntry {
    std::string date;  // "1990-02-04"; "/" and "." separate too, and 年 月 日 do; full-width forms count as half-width
    std::string time;  // "10:30" or "10：30"; ignored when !hourKnown
    bool hourKnown = true;
    bool beijingClock = true;
    std::string utcOffset;  // "+09:00", when !beijingClock
    bool trueSolarTime = false;
    std::string longitude;  // "116.4", when trueSolarTime
    ZiHourRule ziRule = ZiHourRule::DayChangesAt23;
    RepeatedHour repeated = RepeatedHour::None;  // the answer marked, if the hour happened twice
};

// The field a problem is about, to be put right.
enum class BirthField { None, Date, Time, UtcOffset, Longitude, RepeatedHour };

struct BirthReading {
    std::optional<BirthMoment> birth;  // when the entry is a birth that can stand
    std::string problem;               // else one line (GBK) naming what is wrong
    BirthField field = BirthField::None;
    bool repeatedHour = false;  // the clock hour happened twice: the dialog asks which
};

// Blanks around each field are no part of it. The form is checked here (digits where digits
// belong); whether such a date, time, offset or longitude can be is the calendar's check
// (CheckBirth), whose line the reading gives. An answer to a repeated hour is kept only where
// the hour happened twice.
BirthReading ReadBirthEntry(const BirthEntry& entry);
