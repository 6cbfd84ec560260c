// The report's lines on a birth.
#include "namegen/calendar/birth_report_lines.h"

#include "namegen/calendar/birth_text.h"

std::string BirthReportLines(const BirthMoment& birth)
{
    std::string lines = "生辰：";
    lines += BirthMomentText(birth);
    lines += "\r\n";
    return lines;
}
