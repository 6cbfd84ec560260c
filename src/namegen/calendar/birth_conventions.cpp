// The conventions named, and the notice that shows the chart on the other side of one that decides.
#include "namegen/calendar/birth_conventions.h"

#include <vector>

#include "namegen/calendar/birth_instant.h"
#include "namegen/calendar/birth_text.h"
#include "namegen/calendar/civil_days.h"
#include "namegen/calendar/four_pillars.h"
#include "namegen/calendar/pillar_chart.h"
#include "namegen/calendar/solar_terms.h"

namespace {

constexpr int64_t CloseSeconds = 10 * 60;  // within this of a 节 or a 时辰's edge, the notice
constexpr int64_t HourSeconds = 3600;

std::string Number(int64_t value) { return std::to_string(value); }

// "7 秒", "3 分 20 秒", "10 分"
std::string DistanceText(int64_t seconds)
{
    const int64_t size = seconds < 0 ? -seconds : seconds;
    std::string text;
    if (size >= 60) text += Number(size / 60) + " 分";
    if (size % 60 != 0 || size < 60) {
        if (!text.empty()) text += ' ';
        text += Number(size % 60) + " 秒";
    }
    return text;
}

std::string OtherChart(int64_t utc, int64_t chartClock, const BirthMoment& birth, ZiHourRule rule)
{
    return PillarsText(ChartOfPillars(PillarsAt(utc, chartClock, birth.hourKnown, rule), birth.hourKnown));
}

const char* RuleName(ZiHourRule rule) { return rule == ZiHourRule::DayChangesAt23 ? "23 点换日" : "0 点换日"; }

ZiHourRule OtherRule(ZiHourRule rule)
{
    return rule == ZiHourRule::DayChangesAt23 ? ZiHourRule::DayChangesAtMidnight : ZiHourRule::DayChangesAt23;
}

// A 节 within the notice's reach of the moment (or, for an unknown hour, on the birth's day):
// what the chart would be on its other side.
void AddTermNotice(const BirthMoment& birth, const BirthInstant& instant, std::vector<std::string>& parts)
{
    const int64_t zone = int64_t(instant.zoneMinutes) * 60;
    for (const SolarTermAt& term : {LastJieAtOrBefore(instant.utc), NextJieAfter(instant.utc)}) {
        const int64_t distance = instant.utc - term.moment;
        const bool close = birth.hourKnown ? distance <= CloseSeconds && distance >= -CloseSeconds
                                           : FloorDays(term.moment + zone) == FloorDays(instant.standardClock);
        if (!close) continue;
        const bool after = distance >= 0;
        const std::string name = SolarTermName(uint32_t(term.index % 24));
        const std::string chart = OtherChart(after ? term.moment - 1 : term.moment, instant.chartClock, birth, birth.ziRule);
        if (birth.hourKnown)
            parts.push_back(name + "在 " + DateTimeText(term.moment + zone, true) + "，出生在其" + (after ? "后 " : "前 ") +
                            DistanceText(distance) + "，若在其" + (after ? "前" : "后") + "，八字为 " + chart);
        else
            parts.push_back("当日 " + TimeText(term.moment + zone, true) + " 交" + name + "，时辰不详按 12:00 计，若生在" + name +
                            (after ? "之前" : "之后") + "，八字为 " + chart);
    }
}

// The 时辰's edges are the odd hours, and under 0 点换日 midnight turns the day pillar too; the
// notice gives the chart a minute across the edge.
void AddHourEdgeNotice(const BirthMoment& birth, const BirthInstant& instant, std::vector<std::string>& parts)
{
    const int64_t day = FloorDays(instant.chartClock) * SecondsPerDay;
    const int64_t second = instant.chartClock - day;
    const int64_t hour = second / HourSeconds;
    const int64_t edge = day + (hour % 2 == 1 ? hour : hour + 1) * HourSeconds;  // the odd hour at or after
    std::vector<int64_t> edges = {edge - 2 * HourSeconds, edge};
    if (birth.ziRule == ZiHourRule::DayChangesAtMidnight) edges.insert(edges.end(), {day, day + SecondsPerDay});
    for (const int64_t at : edges) {
        const int64_t distance = instant.chartClock - at;
        if (distance > CloseSeconds || distance < -CloseSeconds) continue;
        const bool after = distance >= 0;
        const int64_t otherClock = after ? at - 60 : at;
        const std::string chart = OtherChart(instant.utc, otherClock, birth, birth.ziRule);
        // The edge is on the chart's clock: with summer time taken off, that is not the clock read.
        const char* clockName = birth.trueSolarTime ? "真太阳时" : instant.summerMinutes != 0 ? "标准时间" : "出生";
        const bool midnight = (at - day) % (2 * HourSeconds) == 0;
        const std::string edgeName = midnight ? std::string("距 0 点换日 ") : "距时辰交界 " + TimeText(at) + " ";
        parts.push_back(std::string(clockName) + edgeName + DistanceText(distance) +
                        "，若在其" + (after ? "前" : "后") + "，八字为 " + chart);
    }
}

void AddZiRuleNotice(const BirthMoment& birth, const BirthInstant& instant, std::vector<std::string>& parts)
{
    const int64_t second = instant.chartClock - FloorDays(instant.chartClock) * SecondsPerDay;
    if (!birth.hourKnown || second < 23 * HourSeconds) return;
    const ZiHourRule other = OtherRule(birth.ziRule);
    parts.push_back(std::string("生于 23 点后，日柱由子时规则决定，按 ") + RuleName(other) + "，八字为 " +
                    OtherChart(instant.utc, instant.chartClock, birth, other));
}

// True solar time is a choice too: where the zone's standard time gives another chart, that one.
void AddSolarTimeNotice(const BirthMoment& birth, const BirthInstant& instant, std::vector<std::string>& parts)
{
    if (!birth.trueSolarTime || !birth.hourKnown || instant.chartClock == instant.standardClock) return;
    const std::string chart = OtherChart(instant.utc, instant.standardClock, birth, birth.ziRule);
    if (chart == OtherChart(instant.utc, instant.chartClock, birth, birth.ziRule)) return;
    parts.push_back("不用真太阳时，按标准时间 " + TimeText(instant.standardClock) + "，八字为 " + chart);
}

}  // namespace

std::string ConventionsLine(const BirthMoment& birth)
{
    std::string line;
    if (birth.beijingClock) line += "北京时间，已扣除 1919、1940—1949、1986—1991 年的夏令时";
    else line += "UTC" + UtcOffsetText(birth.utcOffsetMinutes) + " 标准时间";
    if (birth.trueSolarTime && birth.hourKnown)
        line += "；真太阳时：" + LongitudeName(birth.longitude) + "，经度每度 4 分钟，加均时差（Spencer 1971），取到分钟";
    line += "；年柱以立春时刻换年，月柱以节的时刻换月，都比到秒";
    if (birth.hourKnown) {
        line += "；时柱自 23:00 起两小时一辰；";
        line += RuleName(birth.ziRule);
    } else {
        line += "；时辰不详：只排三柱，年柱与月柱按当日 12:00 计";
    }
    line += "；农历以北京时间的朔日为初一";
    return line;
}

std::string ConventionNotice(const BirthMoment& birth)
{
    const BirthInstant instant = InstantOf(birth);
    std::vector<std::string> parts;
    AddZiRuleNotice(birth, instant, parts);
    AddTermNotice(birth, instant, parts);
    if (birth.hourKnown) AddHourEdgeNotice(birth, instant, parts);
    AddSolarTimeNotice(birth, instant, parts);
    std::string notice;
    for (const std::string& part : parts) {
        if (!notice.empty()) notice += "；";
        notice += part;
    }
    return notice;
}
