// Spencer's Fourier series (1971) for the equation of time, within about a minute of an ephemeris.
#include "namegen/calendar/equation_of_time.h"

#include <cmath>

#include "namegen/calendar/civil_days.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double MinutesPerRadian = 229.18;  // 1440 / (2 pi)

}  // namespace

double EquationOfTimeMinutes(int64_t utc)
{
    const int64_t days = FloorDays(utc);
    const CivilDate date = CivilFromDays(days);
    const int64_t yearStart = DaysFromCivil(date.year, 1, 1);
    const double yearLength = double(DaysFromCivil(date.year + 1, 1, 1) - yearStart);
    const double hours = double(utc - days * SecondsPerDay) / 3600.0;
    // The year's angle: day of the year (from 0) and the hour, as Spencer writes it.
    const double g = 2 * Pi / yearLength * (double(days - yearStart) + (hours - 12) / 24);
    return MinutesPerRadian * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                               0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
}
