// The report on one name: the name read, then its lines in order.
#include "namegen/report/name_report.h"

#include "namegen/calendar/birth_chart.h"
#include "namegen/report/read_name.h"
#include "namegen/report/report_lines.h"
#include "namegen/sounds/sound_lines.h"

namespace {

// 声调, 谐音 and 多音: how the name sounds, as its 拼音 reads it, comes after the name's other lines.
void AppendSoundLines(const ReportContext& context, std::string& report)
{
    report += SoundLines(context.name.plainSurname, context.name.readGiven);
}

// 生辰, 农历, 八字 and the rest, when a birth is given, after the sound lines.
void AppendBirthLines(const ReportContext& context, std::string& report)
{
    if (context.birth) report += BirthReportLines(*context.birth);
}

const ReportLineMaker ReportLineMakers[] = {
    AppendNameLine,       AppendTraditionalLine, AppendReadingLine, AppendCharacterLines,
    AppendGridLine,       AppendFortuneLine,     AppendElementLine, AppendGivenElementsLine,
    AppendSoundLines,
    AppendBirthLines,
};

}  // namespace

std::string NameReport(std::string_view name, const BirthMoment* birth, std::string_view lineReading, NameFrom source,
                       std::string_view verse)
{
    const ReadName read = ReadTypedName(name, lineReading, source, verse);
    if (!read.read()) return read.problem + "\r\n";
    std::string report;
    const ReportContext context{read, birth};
    for (ReportLineMaker make : ReportLineMakers) make(context, report);
    return report;
}
