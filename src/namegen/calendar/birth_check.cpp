// The checks of a typed birth, in the order a person fixes them: the date, the range, the time,
// the offset, the longitude, and last what the Beijing clock's summer time makes of the reading.
#include "namegen/calendar/birth_check.h"

#include <utility>

#include "namegen/calendar/birth_instant.h"
#include "namegen/calendar/birth_text.h"
#include "namegen/calendar/civil_days.h"
#include "namegen/calendar/summer_time.h"

namespace {

constexpr int32_t FirstYear = 1901, LastYear = 2099;
constexpr int32_t LargestOffsetMinutes = 14 * 60;

BirthCheck Problem(BirthProblem problem, std::string text) { return BirthCheck{problem, std::move(text)}; }

std::string DateOf(const BirthMoment& birth)
{
    BirthMoment date = birth;
    date.hourKnown = false;
    return BirthMomentText(date);
}

// When a clock change came: "那天 02:00", or with its date where that is the next day's midnight.
std::string ChangeAt(int64_t changeClock, int64_t clock)
{
    if (FloorDays(changeClock) == FloorDays(clock)) return "那天 " + TimeText(changeClock);
    return DateTimeText(changeClock);
}

std::string TimeOf(const BirthMoment& birth) { return TimeText(int64_t(birth.hour) * 3600 + int64_t(birth.minute) * 60); }

}  // namespace

bool IsRepeatedClockHour(const BirthMoment& birth)
{
    if (!birth.beijingClock || !birth.hourKnown) return false;
    return BeijingClockReading(ClockSeconds(birth)).count == 2;
}

BirthCheck CheckBirth(const BirthMoment& birth)
{
    if (!IsCivilDate(birth.year, birth.month, birth.day))
        return Problem(BirthProblem::NoSuchDate, "没有这一天：" + std::to_string(birth.year) + " 年 " +
                                                     std::to_string(birth.month) + " 月 " + std::to_string(birth.day) + " 日");
    if (birth.year < FirstYear || birth.year > LastYear)
        return Problem(BirthProblem::OutOfRange, "日期 " + DateOf(birth) + " 超出范围：只能在 1901-01-01 至 2099-12-31 之间");
    if (birth.hourKnown && (birth.hour < 0 || birth.hour > 23 || birth.minute < 0 || birth.minute > 59))
        return Problem(BirthProblem::NoSuchTime, "没有这个时刻：" + std::to_string(birth.hour) + " 时 " +
                                                     std::to_string(birth.minute) + " 分（时在 0 至 23，分在 0 至 59）");
    if (!birth.beijingClock && (birth.utcOffsetMinutes < -LargestOffsetMinutes || birth.utcOffsetMinutes > LargestOffsetMinutes))
        return Problem(BirthProblem::BadOffset, "时区偏移超出范围：只能在 UTC-14:00 至 UTC+14:00 之间");
    if (birth.trueSolarTime && !(birth.longitude >= -180 && birth.longitude <= 180))
        return Problem(BirthProblem::BadLongitude, "经度超出范围：东经只能在 -180 至 180 度之间");
    if (!birth.beijingClock || !birth.hourKnown) return BirthCheck{};

    const int64_t clock = ClockSeconds(birth);
    const BeijingClockMoments moments = BeijingClockReading(clock);
    if (moments.count == 0) {
        const ClockChange change = NearestClockChange(clock);
        return Problem(BirthProblem::SkippedClockTime,
                       "北京时间 " + DateOf(birth) + " " + TimeOf(birth) + " 不存在：" + ChangeAt(change.clockBefore, clock) +
                           " 开始夏令时，时钟直接拨到 " + TimeText(change.clockAfter));
    }
    if (moments.count == 2 && birth.repeated == RepeatedHour::None) {
        const ClockChange change = NearestClockChange(clock);
        return Problem(BirthProblem::RepeatedHourUnanswered,
                       "北京时间 " + DateOf(birth) + " " + TimeOf(birth) + " 有两次：" + ChangeAt(change.clockBefore, clock) +
                           " 夏令时结束，时钟拨回 " + TimeText(change.clockAfter) + "；请选是夏令时的前一次还是标准时间的后一次");
    }
    return BirthCheck{};
}
