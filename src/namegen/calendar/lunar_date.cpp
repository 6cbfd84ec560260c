// The Chinese calendar counted from the tables: a month is the Beijing days from one new moon's to
// the next's; the month holding 冬至 is the eleventh; of thirteen months between two eleventh
// months, the first that holds no 中气 is the leap month and takes the number before it.
#include "namegen/calendar/lunar_date.h"

#include <algorithm>

#include "namegen/calendar/civil_days.h"
#include "namegen/calendar/solar_terms.h"
#include "namegen/calendar/stem_branch.h"
#include "namegen/tables/solar_terms_table.h"

namespace {

constexpr int64_t BeijingSeconds = 8 * 3600;
constexpr uint32_t WinterSolsticeTerm = 23;
constexpr uint8_t WinterMonth = 11;

int64_t BeijingDay(int64_t utc) { return FloorDays(utc + BeijingSeconds); }

// The day each new moon's month begins on.
int64_t MonthStart(int32_t month) { return BeijingDay(NewMoonMoments[month]); }

// The month (index into NewMoonMoments) that holds the Beijing day.
int32_t MonthHolding(int64_t day)
{
    // The new moons' days rise with the moments: the last month starting on or before the day.
    int32_t low = 0, high = int32_t(NewMoonCount) - 1;
    while (low < high) {
        const int32_t middle = (low + high + 1) / 2;
        if (MonthStart(middle) <= day) low = middle;
        else high = middle - 1;
    }
    return low;
}

// The eleventh month of a Gregorian year: the one that holds its 冬至.
int32_t WinterMonthOf(int32_t year) { return MonthHolding(BeijingDay(SolarTermMoment(year, WinterSolsticeTerm))); }

// A month holds a 中气 (an odd term) when one falls on one of its days.
bool HoldsMajorTerm(int32_t month)
{
    const int64_t first = MonthStart(month), next = MonthStart(month + 1);
    const int64_t startUtc = first * SecondsPerDay - BeijingSeconds;
    const int64_t* end = SolarTermMoments + SolarTermCount;
    for (const int64_t* term = std::lower_bound(SolarTermMoments, end, startUtc); term != end; ++term) {
        if (BeijingDay(*term) >= next) break;
        if ((term - SolarTermMoments) % 2 == 1) return true;
    }
    return false;
}

const char* const MonthNames[12] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
const char* const DayTens[4] = {"初", "十", "廿", "三"};
const char* const DayOnes[10] = {"十", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

std::string DayName(uint8_t day)
{
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    std::string name = DayTens[day / 10];
    name += DayOnes[day % 10];
    return name;
}

}  // namespace

LunarDate LunarDateOf(int32_t year, int32_t month, int32_t day)
{
    const int64_t dayNumber = DaysFromCivil(year, month, day);
    const int32_t holding = MonthHolding(dayNumber);
    int32_t winter = WinterMonthOf(year);
    if (holding < winter) winter = WinterMonthOf(year - 1);
    const int32_t nextWinter = WinterMonthOf(CivilFromDays(MonthStart(winter)).year + 1);
    const bool leapYear = nextWinter - winter == 13;

    LunarDate date;
    date.day = uint8_t(dayNumber - MonthStart(holding) + 1);
    uint8_t number = WinterMonth;
    bool leapTaken = false;
    for (int32_t m = winter + 1; m <= holding; ++m) {
        if (leapYear && !leapTaken && !HoldsMajorTerm(m)) {
            leapTaken = true;
            date.leap = m == holding;
            continue;
        }
        number = uint8_t(number % 12 + 1);
    }
    date.month = number;
    date.year = month <= 6 && number >= WinterMonth ? year - 1 : year;
    return date;
}

std::string LunarDateText(const LunarDate& date)
{
    const Pillar year = SexagenaryPillar(date.year - 4);
    std::string text = StemName(year.stem);
    text += BranchName(year.branch);
    text += "年";
    if (date.leap) text += "闰";
    text += MonthNames[(date.month + 11) % 12];
    text += "月";
    text += DayName(date.day);
    return text;
}
