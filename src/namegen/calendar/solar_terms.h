// The solar terms' moments from the embedded table, found by the moment.
#pragma once

#include <cstdint>

// The 24 terms' names in the table's order from 小寒 (GBK); the 节 are the even ones.
const char* SolarTermName(uint32_t termOfYear);

struct SolarTermAt {
    int32_t index;   // into SolarTermMoments: the term index % 24 of the year SolarTermFirstYear + index / 24
    int64_t moment;  // UTC seconds since 1970
};

// The last 节 at or before the moment, and the first 节 after it.
SolarTermAt LastJieAtOrBefore(int64_t utc);
SolarTermAt NextJieAfter(int64_t utc);

// The term of a year: termOfYear 0 is 小寒, 2 立春, 23 冬至.
int64_t SolarTermMoment(int32_t year, uint32_t termOfYear);
