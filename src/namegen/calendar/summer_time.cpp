// A Beijing clock read against China's summer time: the table's intervals are the tz database's,
// each with the clock's whole offset east of UTC while it lasted.
#include "namegen/calendar/summer_time.h"

#include "namegen/tables/china_summer_time_table.h"

namespace {

constexpr int32_t BeijingStandardMinutes = 8 * 60;

int64_t ClockOffsetSeconds(const SummerTimeInterval& interval) { return int64_t(interval.offsetMinutes) * 60; }

int64_t Distance(int64_t a, int64_t b) { return a < b ? b - a : a - b; }

}  // namespace

int32_t ChinaSummerMinutesAt(int64_t utc)
{
    for (uint32_t i = 0; i < ChinaSummerTimeCount; ++i) {
        const SummerTimeInterval& interval = ChinaSummerTime[i];
        if (utc >= interval.startUtc && utc < interval.endUtc) return interval.offsetMinutes - BeijingStandardMinutes;
    }
    return 0;
}

BeijingClockMoments BeijingClockReading(int64_t clockSeconds)
{
    BeijingClockMoments moments;
    // Read as summer time wherever an interval would make it one, then as standard time; a
    // reading that is both happened twice, one that is neither never happened.
    for (uint32_t i = 0; i < ChinaSummerTimeCount; ++i) {
        const SummerTimeInterval& interval = ChinaSummerTime[i];
        const int64_t utc = clockSeconds - ClockOffsetSeconds(interval);
        if (utc >= interval.startUtc && utc < interval.endUtc) {
            moments.utc[0] = utc;
            moments.summerMinutes[0] = interval.offsetMinutes - BeijingStandardMinutes;
            moments.count = 1;
            break;
        }
    }
    const int64_t standard = clockSeconds - int64_t(BeijingStandardMinutes) * 60;
    if (ChinaSummerMinutesAt(standard) == 0) {
        moments.utc[moments.count] = standard;
        moments.summerMinutes[moments.count] = 0;
        ++moments.count;
    }
    return moments;
}

ClockChange NearestClockChange(int64_t clockSeconds)
{
    ClockChange nearest{0, 0};
    int64_t best = -1;
    const int64_t standard = int64_t(BeijingStandardMinutes) * 60;
    for (uint32_t i = 0; i < ChinaSummerTimeCount; ++i) {
        const SummerTimeInterval& interval = ChinaSummerTime[i];
        const int64_t summer = ClockOffsetSeconds(interval);
        const ClockChange changes[2] = {
            {interval.startUtc + standard, interval.startUtc + summer},
            {interval.endUtc + summer, interval.endUtc + standard},
        };
        for (const ClockChange& change : changes) {
            const int64_t distance = Distance(change.clockBefore, clockSeconds);
            if (best < 0 || distance < best) {
                best = distance;
                nearest = change;
            }
        }
    }
    return nearest;
}
