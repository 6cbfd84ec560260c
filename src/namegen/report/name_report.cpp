// The report on one name: the name read, then its lines in order.
#include "namegen/report/name_report.h"

#include "namegen/report/read_name.h"
#include "namegen/report/report_lines.h"

namespace {

const ReportLineMaker ReportLineMakers[] = {
    AppendNameLine,       AppendTraditionalLine, AppendReadingLine, AppendCharacterLines,
    AppendGridLine,       AppendFortuneLine,     AppendElementLine,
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
