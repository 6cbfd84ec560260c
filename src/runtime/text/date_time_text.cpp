// FormatDateTime: the calendar date and time of day of a day count since 1899-12-30.
#include "runtime/text/date_time_text.h"

#include <cmath>
#include <cstdint>

namespace {

struct CalendarDate {
    int64_t year;
    int month;
    int day;
};

// Gregorian leap rule throughout, in both directions from day 0 (1899-12-30); works on
// 400-year eras counted from 0000-03-01 so that the leap day ends each year.
CalendarDate DateOfDay(int64_t day)
{
    constexpr int64_t daysFromEraStart = 693899;  // 0000-03-01 to 1899-12-30
    const int64_t z = day + daysFromEraStart;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, dayOfMonth};
}

}  // namespace

std::string FormatDateTime(double days)
{
    if (!(std::fabs(days) <= DateTimeDayLimit)) return {};
    double whole = 0;
    const double fraction = std::modf(days, &whole);
    const CalendarDate date = DateOfDay(static_cast<int64_t>(whole));
    const int seconds = static_cast<int>(std::fabs(fraction) * 86400 + 0.5);
    const int h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;

    std::string text = std::to_string(date.year) + "年" + std::to_string(date.month) + "月" +
                       std::to_string(date.day) + "日";
    if (s != 0)
        text += std::to_string(h) + "时" + std::to_string(m) + "分" + std::to_string(s) + "秒";
    else if (m != 0)
        text += std::to_string(h) + "时" + std::to_string(m) + "分";
    else if (h != 0)
        text += std::to_string(h) + "时";
    return text;
}
