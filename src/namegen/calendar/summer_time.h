// China's summer time: what a Beijing clock's reading was as a moment, from the embedded intervals.
#pragma once

#include <cstdint>

// The moments a Beijing clock's reading stood for: none (the hour skipped when summer time began),
// one, or two (the hour repeated when it ended), the earlier first.
struct BeijingClockMoments {
    uint8_t count = 0;
    int64_t utc[2] = {0, 0};            // seconds since 1970
    int32_t summerMinutes[2] = {0, 0};  // summer time in force at each: 0, or its offset
};

// clockSeconds: the clock's reading as seconds since 1970-01-01 00:00 on that clock.
BeijingClockMoments BeijingClockReading(int64_t clockSeconds);

// Summer time's offset in force on a Beijing clock at a moment, in minutes (0 outside it).
int32_t ChinaSummerMinutesAt(int64_t utc);

// The interval of summer time whose start (or end) lies closest to the moment, as Beijing clock
// readings before and after the change: for naming the skipped or repeated hour.
struct ClockChange {
    int64_t clockBefore, clockAfter;  // the reading just as the change came, and what it showed after
};
ClockChange NearestClockChange(int64_t clockSeconds);
