// The report on one name: the name read, then its lines in order.
#include "namegen/report/name_report.h"

#include "namegen/report/read_name.h"
#include "namegen/report/report_lines.h"
#include "namegen/sounds/sound_lines.h"

namespace {

// 声调, 谐音 and 多音: how the name sounds comes after every other line.
void AppendSoundLines(const ReadName& name, std::string& report) { report += SoundLines(name.surname, name.given); }

const ReportLineMaker ReportLineMakers[] = {
    AppendNameLine,       AppendTraditionalLine, AppendReadingLine, AppendCharacterLines,
    AppendGridLine,       AppendFortuneLine,     AppendElementLine, AppendSoundLines,
};

}  // namespace

std::string NameReport(std::string_view typedName)
{
    const ReadName name = ReadTypedName(typedName);
    if (!name.read()) return name.problem + "\r\n";
    std::string report;
    for (ReportLineMaker make : ReportLineMakers) make(name, report);
    return report;
}
