// Days and dates of the proleptic Gregorian calendar, by the era count of 400 years.
#include "namegen/calendar/civil_days.h"

#include <cstdio>

namespace {

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int64_t FloorDivide(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int32_t DaysInMonth(int32_t year, int32_t month)
{
    static const int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return days[(month - 1) % 12];
}

bool IsCivilDate(int32_t year, int32_t month, int32_t day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day)
{
    const int64_t y = int64_t(year) - (month <= 2);
    const int64_t era = FloorDivide(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(int64_t days)
{
    const int64_t z = days + 719468;
    const int64_t era = FloorDivide(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int32_t day = int32_t(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int32_t month = int32_t(mp < 10 ? mp + 3 : mp - 9);
    return CivilDate{int32_t(yearOfEra + era * 400 + (month <= 2)), month, day};
}

int64_t FloorDays(int64_t seconds) { return FloorDivide(seconds, SecondsPerDay); }

std::string DateText(int64_t clockSeconds)
{
    const CivilDate date = CivilFromDays(FloorDays(clockSeconds));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(date.year), int(date.month), int(date.day));
    return text;
}

std::string TimeText(int64_t clockSeconds, bool withSeconds)
{
    const int64_t second = clockSeconds - FloorDays(clockSeconds) * SecondsPerDay;
    char text[32];
    if (withSeconds)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(second / 3600), int(second / 60 % 60), int(second % 60));
    else
        std::snprintf(text, sizeof text, "%02d:%02d", int(second / 3600), int(second / 60 % 60));
    return text;
}

std::string DateTimeText(int64_t clockSeconds, bool withSeconds)
{
    std::string text = DateText(clockSeconds);
    text += ' ';
    text += TimeText(clockSeconds, withSeconds);
    return text;
}
