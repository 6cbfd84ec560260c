// The report on one name.
#include "namegen/report/name_report.h"

std::string NameReport(std::string_view typedName)
{
    std::string report = "姓名：";
    report += typedName;
    report += "\r\n";
    return report;
}
