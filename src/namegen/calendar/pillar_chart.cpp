// The chart: the pillars of the birth's moment and the elements of their characters counted.
#include "namegen/calendar/pillar_chart.h"

#include "namegen/calendar/birth_instant.h"
#include "namegen/calendar/hidden_stems.h"

namespace {

uint8_t LackingOf(const std::array<uint8_t, 5>& counts)
{
    uint8_t lacking = 0;
    for (uint8_t e = 0; e < 5; ++e)
        if (counts[e] == 0) lacking |= ElementBit(Element(e));
    return lacking;
}

void Count(const Pillar& pillar, BirthChart& chart)
{
    ++chart.plainCounts[StemElement(pillar.stem)];
    ++chart.plainCounts[BranchElement(pillar.branch)];
    ++chart.withHiddenCounts[StemElement(pillar.stem)];
    ++chart.withHiddenCounts[BranchElement(pillar.branch)];
    const HiddenStems hidden = HiddenStemsOf(pillar.branch);
    for (uint8_t i = 0; i < hidden.count; ++i) ++chart.withHiddenCounts[StemElement(hidden.stems[i])];
}

}  // namespace

BirthChart ChartOfPillars(const FourPillars& pillars, bool hourKnown)
{
    BirthChart chart;
    chart.year = pillars.year;
    chart.month = pillars.month;
    chart.day = pillars.day;
    chart.hourKnown = hourKnown;
    if (hourKnown) chart.hour = pillars.hour;
    for (const Pillar& pillar : {pillars.year, pillars.month, pillars.day}) Count(pillar, chart);
    if (hourKnown) Count(pillars.hour, chart);
    chart.lackingPlain = LackingOf(chart.plainCounts);
    chart.lackingWithHidden = LackingOf(chart.withHiddenCounts);
    return chart;
}

BirthChart ChartOf(const BirthMoment& birth)
{
    const BirthInstant instant = InstantOf(birth);
    return ChartOfPillars(PillarsAt(instant.utc, instant.chartClock, birth.hourKnown, birth.ziRule), birth.hourKnown);
}

std::string PillarsText(const BirthChart& chart)
{
    std::string text;
    for (const Pillar& pillar : {chart.year, chart.month, chart.day}) {
        text += StemName(pillar.stem);
        text += BranchName(pillar.branch);
        text += ' ';
    }
    if (!chart.hourKnown) return text + "时辰不详";
    text += StemName(chart.hour.stem);
    text += BranchName(chart.hour.branch);
    return text;
}
