// The chart and the 农历 date against npm's tyme4ts, an independent lineage: the table is the
// package's answers (tests/independent/make-birth-charts.js wrote it; the CTest test
// birth_charts_independent makes it again where the package is installed).
#include <gtest/gtest.h>

#include "namegen/calendar/birth_check.h"
#include "namegen/calendar/lunar_date.h"
#include "namegen/calendar/pillar_chart.h"
#include "support/gbk.h"
#include "support/stored_birth.h"

namespace {

struct IndependentChart {
    const char8_t* birth;
    const char8_t* offset;
    const char8_t* longitude;
    int rule;
    const char8_t* pillars;
    const char8_t* lunar;
};

const IndependentChart Charts[] = {
#include "independent_charts.inc"
};

// Where the program and the package part, reviewed: what the program says and why.
struct ReviewedDifference {
    const char8_t* birth;
    const char8_t* lunar;
};
const ReviewedDifference Differences[] = {
    // The new moon came at 1914-11-18 00:01:50 on UTC+8, so the month begins on the 18th by the
    // program's rule; the package follows the almanacs of 1912–1928, which counted the day on
    // Beijing's local mean time (UTC+7:46), when it still fell on the 17th.
    {u8"1914-11-17 07:55", u8"甲寅年九月三十"},
};

const char8_t* ReviewedLunarDate(const IndependentChart& c)
{
    for (const ReviewedDifference& d : Differences)
        if (std::u8string_view(d.birth) == c.birth) return d.lunar;
    return nullptr;
}

std::string_view Ascii(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(IndependentCharts, EveryBirthHasThePackagesPillarsAndLunarDate)
{
    for (const IndependentChart& c : Charts) {
        SCOPED_TRACE(std::string(Ascii(c.birth)) + " " + std::string(Ascii(c.offset)) + " " +
                     std::string(Ascii(c.longitude)) + " rule " + std::to_string(c.rule));
        const BirthMoment birth = StoredBirth(Ascii(c.birth), Ascii(c.offset), Ascii(c.longitude), ZiHourRule(c.rule));
        ASSERT_EQ(CheckBirth(birth).problem, BirthProblem::None);
        EXPECT_EQ(Utf8(PillarsText(ChartOf(birth))), Utf8(Gbk(c.pillars)));
        const char8_t* reviewed = ReviewedLunarDate(c);
        if (reviewed) {
            EXPECT_NE(std::u8string_view(reviewed), c.lunar) << "no longer a difference";
        }
        EXPECT_EQ(Utf8(LunarDateText(LunarDateOf(birth.year, birth.month, birth.day))), Utf8(Gbk(reviewed ? reviewed : c.lunar)));
    }
}

}  // namespace
