// The report on one name: the name read, then its lines in order.
#include "namegen/report/name_report.h"

#include "namegen/report/read_name.h"
#include "namegen/report/report_lines.h"
#include "namegen/sounds/sound_lines.h"

namespace {

// 声调, 谐音 and 多音: how the name sounds comes after every other line.
void AppendSoundLines(const ReadName& name, std::string& report)
{
    report += SoundLines(name.plainSurname, name.plainGiven);
}

const ReportLineMaker ReportLineMakers[] = {
    AppendNameLine,       AppendTraditionalLine, AppendReadingLine, AppendCharacterLines,
    AppendGridLine,       AppendFortuneLine,     AppendElementLine, AppendSoundLines,
};

}  // namespace

std::string NameReport(std::string_view name, std::string_view lineReading, NameFrom source)
{
    const ReadName read = ReadTypedName(name, lineReading, source);
    if (!read.read()) return read.problem + "\r\n";
    std::string report;
    for (ReportLineMaker make : ReportLineMakers) make(read, report);
    return report;
}
