// From the clock to the moment: which summer time applied, the standard time, the true solar time.
#include "namegen/calendar/birth_instant.h"

#include <cmath>

#include "namegen/calendar/civil_days.h"
#include "namegen/calendar/equation_of_time.h"
#include "namegen/calendar/summer_time.h"

namespace {

constexpr int32_t BeijingMinutes = 480;
constexpr int32_t NoonHour = 12;

// The longitude's offset from the zone's meridian, taken the short way round: a zone east of
// the date line at a place west of Greenwich (UTC+13 at 171.8° W) is 7° off, not 367°.
double DegreesFromMeridian(double longitude, double meridian)
{
    double degrees = longitude - meridian;
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace

int64_t ClockSeconds(const BirthMoment& birth)
{
    const int64_t hour = birth.hourKnown ? birth.hour : NoonHour;
    const int64_t minute = birth.hourKnown ? birth.minute : 0;
    return DaysFromCivil(birth.year, birth.month, birth.day) * SecondsPerDay + hour * 3600 + minute * 60;
}

BirthInstant InstantOf(const BirthMoment& birth)
{
    BirthInstant instant;
    const int64_t clock = ClockSeconds(birth);
    if (birth.beijingClock) {
        const BeijingClockMoments moments = BeijingClockReading(clock);
        const int which = moments.count == 2 && birth.repeated == RepeatedHour::Later ? 1 : 0;
        instant.utc = moments.count > 0 ? moments.utc[which] : clock - BeijingMinutes * 60;
        instant.summerMinutes = moments.summerMinutes[which];
        instant.zoneMinutes = BeijingMinutes;
    } else {
        instant.utc = clock - int64_t(birth.utcOffsetMinutes) * 60;
        instant.zoneMinutes = birth.utcOffsetMinutes;
    }
    instant.standardClock = instant.utc + int64_t(instant.zoneMinutes) * 60;
    instant.chartClock = instant.standardClock;
    if (birth.trueSolarTime && birth.hourKnown) {
        const double meridian = instant.zoneMinutes / 4.0;
        instant.longitudeMinutes = DegreesFromMeridian(birth.longitude, meridian) * 4;
        instant.equationMinutes = EquationOfTimeMinutes(instant.utc);
        const double shift = (instant.longitudeMinutes + instant.equationMinutes) * 60;
        instant.chartClock = instant.standardClock + int64_t(std::lround(shift / 60)) * 60;
    }
    return instant;
}
