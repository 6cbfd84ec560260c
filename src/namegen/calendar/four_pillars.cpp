// The pillars counted: 立春 turns the year, each 节 the month (五虎遁), the day count from
// 2000-01-01 戊午 the day, two-hour branches from 23:00 the hour (五鼠遁).
#include "namegen/calendar/four_pillars.h"

#include "namegen/calendar/civil_days.h"
#include "namegen/calendar/solar_terms.h"

namespace {

constexpr uint32_t LichunTerm = 2;
constexpr int64_t BeijingSeconds = 8 * 3600;
constexpr int32_t SexagenaryYearBase = 4;  // the year 4 (as 1984) was 甲子
constexpr int64_t DayBaseIndex = 54;       // 2000-01-01 was 戊午, the 55th of the sixty

int64_t DayIndex(int64_t dayNumber) { return dayNumber - DaysFromCivil(2000, 1, 1) + DayBaseIndex; }

// 五虎遁: the 寅 month's stem from the year's stem (甲己 丙寅, 乙庚 戊寅, 丙辛 庚寅, 丁壬 壬寅, 戊癸 甲寅).
Pillar MonthPillar(uint8_t yearStem, uint8_t branch)
{
    const int monthsFromYin = (branch + 10) % 12;
    return Pillar{uint8_t(((yearStem % 5) * 2 + 2 + monthsFromYin) % 10), branch};
}

// 五鼠遁: the 子 hour's stem from the day's stem (甲己 甲子, 乙庚 丙子, 丙辛 戊子, 丁壬 庚子, 戊癸 壬子).
Pillar HourPillar(uint8_t dayStem, uint8_t branch) { return Pillar{uint8_t(((dayStem % 5) * 2 + branch) % 10), branch}; }

}  // namespace

int32_t PillarYearAt(int64_t utc)
{
    const int32_t year = CivilFromDays(FloorDays(utc + BeijingSeconds)).year;
    return utc < SolarTermMoment(year, LichunTerm) ? year - 1 : year;
}

FourPillars PillarsAt(int64_t utc, int64_t chartClock, bool hourKnown, ZiHourRule rule)
{
    FourPillars pillars;
    pillars.year = SexagenaryPillar(PillarYearAt(utc) - SexagenaryYearBase);
    // 小寒 starts the 丑 month, 立春 the 寅 month, …, 大雪 the 子 month.
    const uint32_t jie = uint32_t(LastJieAtOrBefore(utc).index % 24) / 2;
    pillars.month = MonthPillar(pillars.year.stem, uint8_t((jie + 1) % 12));

    const int64_t dayNumber = FloorDays(chartClock);
    const int64_t hour = (chartClock - dayNumber * SecondsPerDay) / 3600;
    // From 23:00 the hour is the next day's 子 hour; the day pillar follows it only under 23 点换日.
    const int64_t lateZi = hourKnown && hour >= 23 ? 1 : 0;
    const int64_t dayShift = rule == ZiHourRule::DayChangesAt23 ? lateZi : 0;
    pillars.day = SexagenaryPillar(DayIndex(dayNumber) + dayShift);
    if (hourKnown) {
        const Pillar hourDay = SexagenaryPillar(DayIndex(dayNumber) + lateZi);
        pillars.hour = HourPillar(hourDay.stem, uint8_t(((hour + 1) / 2) % 12));
    }
    return pillars;
}
