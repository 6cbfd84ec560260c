// The solar terms, looked up in the table by a binary search over its moments.
#include "namegen/calendar/solar_terms.h"

#include <algorithm>

#include "namegen/tables/solar_terms_table.h"

namespace {

const char* const TermNames[24] = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

// The first entry after the moment (SolarTermCount when none is).
int32_t FirstTermAfter(int64_t utc)
{
    const int64_t* end = SolarTermMoments + SolarTermCount;
    return int32_t(std::upper_bound(SolarTermMoments, end, utc) - SolarTermMoments);
}

}  // namespace

const char* SolarTermName(uint32_t termOfYear) { return TermNames[termOfYear % 24]; }

SolarTermAt LastJieAtOrBefore(int64_t utc)
{
    int32_t index = FirstTermAfter(utc) - 1;
    if (index % 2 != 0) --index;
    index = std::max(index, 0);
    return SolarTermAt{index, SolarTermMoments[index]};
}

SolarTermAt NextJieAfter(int64_t utc)
{
    int32_t index = FirstTermAfter(utc);
    if (index % 2 != 0) ++index;
    index = std::min(index, int32_t(SolarTermCount) - 2);
    return SolarTermAt{index, SolarTermMoments[index]};
}

int64_t SolarTermMoment(int32_t year, uint32_t termOfYear)
{
    return SolarTermMoments[(year - SolarTermFirstYear) * 24 + int32_t(termOfYear % 24)];
}
