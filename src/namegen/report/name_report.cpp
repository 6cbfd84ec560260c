// The report on one name.
#include "namegen/report/name_report.h"

#include "namegen/report/read_name.h"
#include "namegen/sounds/sound_lines.h"

std::string NameReport(std::string_view typedName)
{
    std::string report = "姓名：";
    report += typedName;
    report += "\r\n";
    // How the name sounds comes after every other line.
    if (const ReadName name = ReadTypedName(typedName); name.read()) report += SoundLines(name.surname, name.given);
    return report;
}
