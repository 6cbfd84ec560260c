/* Solves, on ERFA, the moments of the 24 solar terms from 1900 to 2100 and of the new moons
   around them, and prints them as UTC seconds since 1970; scripts/make-solar-terms builds and runs it.

   The Sun's apparent geocentric ecliptic longitude of date: the Earth from eraEpv00, the Sun's
   place light-time corrected, annual aberration by eraAb, frame bias and IAU 2006 precession to
   the mean ecliptic and equinox of date by eraEqec06, and the nutation in longitude of eraNut06a.
   The Moon: eraMoon98 at the moment its light left it (for a body that moves with the Earth the
   annual aberration cancels out), through the same eraEqec06; the nutation, the same for both,
   cancels in the difference of the two longitudes that a new moon makes zero.

   TT to UTC: from 1960-01-01 TAI-UTC by eraDat (UTC as it was defined, its early rates included)
   plus 32.184 s; after eraDat's last leap second no further leap second (TAI-UTC stays); before
   1960 UT1 by the Espenak-Meeus polynomials of Delta T.

   Output: "term YEAR INDEX SECONDS" (INDEX 0 is the year's Sun at 285 degrees) and
   "moon SECONDS", SECONDS to the millisecond; "dt YEAR TT-UTC" for the docs. */
#include <erfa.h>
#include <erfam.h>
#include <math.h>
#include <stdio.h>

static const double Jd1970 = 2440587.5;

/* Angle in degrees brought into [-180, 180). */
static double Wrap(double degrees) {
    return degrees - 360.0 * floor((degrees + 180.0) / 360.0);
}

/* ICRS-aligned geocentric direction -> longitude on the mean ecliptic and equinox of date, degrees. */
static double MeanEclipticLongitude(double tt1, double tt2, const double direction[3]) {
    double ra, dec, longitude, latitude;
    eraC2s((double*)direction, &ra, &dec);
    eraEqec06(tt1, tt2, ra, dec, &longitude, &latitude);
    return longitude * ERFA_DR2D;
}

/* The nutation in longitude, degrees: the mean longitude plus it is the true (apparent) one. */
static double NutationInLongitude(double tt1, double tt2) {
    double dpsi, deps;
    eraNut06a(tt1, tt2, &dpsi, &deps);
    return dpsi * ERFA_DR2D;
}

/* The Sun's apparent place (light time, aberration) as a longitude on the mean ecliptic of date. */
static double SunOnMeanEcliptic(double tt1, double tt2) {
    double earthHelio[2][3], earthBary[2][3], thenHelio[2][3], thenBary[2][3];
    double sun[3], natural[3], apparent[3], velocity[3], distance, speed2;
    eraEpv00(tt1, tt2, earthHelio, earthBary);
    /* The Sun where it was when its light left it: twice round the light time is exact enough. */
    double lightTime = eraPm(earthHelio[0]) * ERFA_AULT / ERFA_DAYSEC;
    for (int round = 0; round < 2; ++round) {
        eraEpv00(tt1, tt2 - lightTime, thenHelio, thenBary);
        for (int i = 0; i < 3; ++i)
            sun[i] = (thenBary[0][i] - thenHelio[0][i]) - earthBary[0][i];
        lightTime = eraPm(sun) * ERFA_AULT / ERFA_DAYSEC;
    }
    eraPn(sun, &distance, natural);
    eraSxp(ERFA_AULT / ERFA_DAYSEC, earthBary[1], velocity);  /* au/day in units of c */
    speed2 = eraPdp(velocity, velocity);
    eraAb(natural, velocity, distance, sqrt(1.0 - speed2), apparent);
    return MeanEclipticLongitude(tt1, tt2, apparent);
}

static double SunLongitude(double tt1, double tt2) {
    return SunOnMeanEcliptic(tt1, tt2) + NutationInLongitude(tt1, tt2);
}

/* The Moon's apparent place (light time only) as a longitude on the mean ecliptic of date. */
static double MoonOnMeanEcliptic(double tt1, double tt2) {
    double moon[2][3];
    eraMoon98(tt1, tt2, moon);
    double lightTime = eraPm(moon[0]) * ERFA_AULT / ERFA_DAYSEC;
    eraMoon98(tt1, tt2 - lightTime, moon);
    return MeanEclipticLongitude(tt1, tt2, moon[0]);
}

/* The Moon's apparent longitude less the Sun's: the nutation, the same in both, cancels. */
static double MoonMinusSun(double tt1, double tt2) {
    return MoonOnMeanEcliptic(tt1, tt2) - SunOnMeanEcliptic(tt1, tt2);
}

/* Delta T = TT - UT1 in seconds by Espenak and Meeus's polynomials, for 1860..1961. */
static double EspenakMeeusDeltaT(double year) {
    double t;
    if (year < 1900) {
        t = year - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t
               - 0.0004473624 * pow(t, 4) + pow(t, 5) / 233174;
    }
    if (year < 1920) {
        t = year - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * pow(t, 4);
    }
    if (year < 1941) {
        t = year - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    t = year - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
}

/* TT - UTC in seconds at a moment given as UTC Julian day (the calendar date decides eraDat). */
static double TtMinusUtc(double utcJd) {
    int year, month, day, status;
    double dayFraction, taiMinusUtc;
    eraJd2cal(utcJd, 0.0, &year, &month, &day, &dayFraction);
    if (year < 1960) {
        double decimalYear = 2000.0 + (utcJd - 2451544.5) / 365.2425;
        return EspenakMeeusDeltaT(decimalYear);
    }
    status = eraDat(year, month, day, dayFraction, &taiMinusUtc);
    /* status 1 only says the year is past the table's release: the last leap second holds. */
    if (status < 0) {
        fprintf(stderr, "eraDat failed for %d-%02d-%02d\n", year, month, day);
        return NAN;
    }
    return taiMinusUtc + 32.184;
}

/* UTC seconds since 1970 of a TT Julian day (tt1 + tt2). */
static double UtcSeconds(double tt1, double tt2) {
    double offset = TtMinusUtc(tt1 + tt2);
    for (int round = 0; round < 2; ++round)
        offset = TtMinusUtc(tt1 + tt2 - offset / ERFA_DAYSEC);
    return ((tt1 - Jd1970) + tt2) * ERFA_DAYSEC - offset;
}

/* The TT moment near the guess (Julian day, split at tt1) where longitude(t) is `target`. */
/* Newton's steps on the rate the last step measured (a secant), until a step is under 10 µs. */
static double Solve(double (*longitude)(double, double), double tt1, double guess, double target,
                    double degreesPerDay) {
    double t = guess, left = Wrap(target - longitude(tt1, t)), rate = degreesPerDay;
    for (int round = 0; round < 60; ++round) {
        double step = left / rate;
        double next = t + step, nextLeft = Wrap(target - longitude(tt1, next));
        if (fabs(step) < 1e-10)
            return next;
        if (fabs(step) > 1e-6)
            rate = (left - nextLeft) / step;
        t = next;
        left = nextLeft;
    }
    fprintf(stderr, "no convergence near %.6f\n", tt1 + guess);
    return NAN;
}

int main(void) {
    const double tt1 = 2451545.0;  /* split of every Julian day: J2000 + days */
    for (int year = 1900; year <= 2100; ++year) {
        double start, days;
        eraCal2jd(year, 1, 6, &start, &days);  /* about the year's 小寒 */
        double guess = start + days - tt1;
        for (int index = 0; index < 24; ++index) {
            double target = fmod(285.0 + 15.0 * index, 360.0);
            double t = Solve(SunLongitude, tt1, guess + 15.2184 * index, target, 0.9856);
            printf("term %d %d %.3f\n", year, index, UtcSeconds(tt1, t));
        }
    }
    /* New moons: a mean lunation from 2000-01-06 18:14 TT, from before 1899-12-01 to past 2101-02-01. */
    double first, days;
    eraCal2jd(1899, 12, 1, &first, &days);
    double from = first + days - tt1, to;
    eraCal2jd(2101, 2, 1, &first, &days);
    to = first + days - tt1;
    const double lunation = 29.530588861, epoch = 2451550.09766 - tt1;
    for (long k = (long)floor((from - epoch) / lunation) - 1; epoch + (k - 1) * lunation < to; ++k) {
        double t = Solve(MoonMinusSun, tt1, epoch + k * lunation, 0.0, 12.19);
        printf("moon %.3f\n", UtcSeconds(tt1, t));
    }
    for (int year = 1900; year <= 2100; year += 10) {
        double start, days;
        eraCal2jd(year, 1, 1, &start, &days);
        printf("dt %d %.3f\n", year, TtMinusUtc(start + days));
    }
    return 0;
}
