// The report's lines on a birth. Labels end in a full-width colon; parts stand apart by "，".
#include "namegen/calendar/birth_report_lines.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "namegen/calendar/birth_check.h"
#include "namegen/calendar/birth_conventions.h"
#include "namegen/calendar/birth_instant.h"
#include "namegen/calendar/birth_text.h"
#include "namegen/calendar/civil_days.h"
#include "namegen/calendar/hidden_stems.h"
#include "namegen/calendar/lunar_date.h"
#include "namegen/calendar/nayin.h"
#include "namegen/calendar/pillar_chart.h"

namespace {

constexpr char LineEnd[] = "\r\n";

// Minutes with a sign and one decimal: "-14.4", "+16.4"; what rounds to nothing is "+0.0", not "-0.0".
std::string SignedMinutes(double minutes)
{
    const double tenths = std::round(minutes * 10) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", tenths == 0 ? 0.0 : tenths);
    return text;
}

// The clock time on the clock's date, with the date only where it differs.
std::string ClockOnDay(int64_t clock, int64_t dayOf)
{
    return FloorDays(clock) == FloorDays(dayOf) ? TimeText(clock) : DateTimeText(clock);
}

void AppendBirthLine(const BirthMoment& birth, const BirthInstant& instant, std::string& lines)
{
    BirthMoment typed = birth;
    typed.repeated = RepeatedHour::None;
    lines += "生辰：";
    lines += BirthMomentText(typed);
    if (!birth.hourKnown) lines += "，时辰不详";
    if (birth.beijingClock) {
        lines += "，北京时间";
        if (birth.hourKnown && birth.repeated != RepeatedHour::None && IsRepeatedClockHour(birth))
            lines += birth.repeated == RepeatedHour::Earlier ? "（重复的一小时的前一次）" : "（重复的一小时的后一次）";
        if (instant.summerMinutes != 0) {
            lines += "，扣除夏令时 " + std::to_string(instant.summerMinutes / 60) + " 小时为标准时间 ";
            lines += ClockOnDay(instant.standardClock, ClockSeconds(birth));
        }
    } else {
        lines += "，UTC" + UtcOffsetText(birth.utcOffsetMinutes) + " 标准时间";
    }
    if (birth.trueSolarTime && birth.hourKnown) {
        lines += "，真太阳时 " + ClockOnDay(instant.chartClock, instant.standardClock);
        lines += "（" + LongitudeName(birth.longitude) + "，经度 " + SignedMinutes(instant.longitudeMinutes) +
                 " 分钟，均时差 " + SignedMinutes(instant.equationMinutes) + " 分钟）";
    }
    lines += LineEnd;
}

std::vector<Pillar> ShownPillars(const BirthChart& chart)
{
    std::vector<Pillar> pillars = {chart.year, chart.month, chart.day};
    if (chart.hourKnown) pillars.push_back(chart.hour);
    return pillars;
}

void AppendCounts(const char* label, const std::array<uint8_t, 5>& counts, uint8_t lacking, std::string& lines)
{
    lines += label;
    for (uint8_t e = 0; e < 5; ++e) {
        if (e > 0) lines += "，";
        lines += ElementName(Element(e));
        lines += ' ';
        lines += std::to_string(counts[e]);
    }
    lines += "；缺：";
    if (lacking == 0) lines += "无";
    bool first = true;
    for (uint8_t e = 0; e < 5; ++e) {
        if (!(lacking & ElementBit(Element(e)))) continue;
        if (!first) lines += "、";
        lines += ElementName(Element(e));
        first = false;
    }
    lines += LineEnd;
}

}  // namespace

std::string BirthReportLines(const BirthMoment& birth)
{
    const BirthInstant instant = InstantOf(birth);
    const BirthChart chart = ChartOf(birth);
    std::string lines;
    AppendBirthLine(birth, instant, lines);

    lines += "农历：" + LunarDateText(LunarDateOf(birth.year, birth.month, birth.day)) + LineEnd;
    lines += "八字：" + PillarsText(chart) + LineEnd;

    lines += "藏干：";
    const char* separator = "";
    for (const Pillar& pillar : ShownPillars(chart)) {
        lines += separator;
        lines += BranchName(pillar.branch);
        lines += "（" + HiddenStemsText(pillar.branch) + "）";
        separator = " ";
    }
    lines += LineEnd;

    lines += "纳音：";
    separator = "";
    for (const Pillar& pillar : ShownPillars(chart)) {
        lines += separator;
        lines += NayinName(pillar);
        separator = " ";
    }
    lines += LineEnd;

    lines += "日主：";
    lines += StemName(chart.day.stem);
    lines += "（";
    lines += ElementName(StemElement(chart.day.stem));
    lines += "）";
    lines += LineEnd;

    AppendCounts("五行：", chart.plainCounts, chart.lackingPlain, lines);
    AppendCounts("五行（含藏干）：", chart.withHiddenCounts, chart.lackingWithHidden, lines);

    const std::string notice = ConventionNotice(birth);
    if (!notice.empty()) lines += "注意：" + notice + LineEnd;
    return lines;
}
