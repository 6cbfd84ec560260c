// The lines of the name report, each made by one function from the read name (and the birth,
// where one is given) and appended to the report with its CRLF.
#pragma once

#include <cstdint>
#include <string>

#include "namegen/calendar/birth_moment.h"
#include "namegen/report/read_name.h"

// What a report is about: the name read, and the child's birth or nullptr for none.
struct ReportContext {
    const ReadName& name;
    const BirthMoment* birth;
};

using ReportLineMaker = void (*)(const ReportContext& context, std::string& report);

void AppendNameLine(const ReportContext& context, std::string& report);         // 姓名：
void AppendTraditionalLine(const ReportContext& context, std::string& report);  // 繁体：
void AppendReadingLine(const ReportContext& context, std::string& report);      // 拼音：
void AppendCharacterLines(const ReportContext& context, std::string& report);   // one line per character
void AppendGridLine(const ReportContext& context, std::string& report);         // 五格：
void AppendFortuneLine(const ReportContext& context, std::string& report);      // 数理：
void AppendElementLine(const ReportContext& context, std::string& report);      // 三才：
void AppendGivenElementsLine(const ReportContext& context, std::string& report);  // 名字五行：

// The elements (ElementBit masks) that a name brings and a chart lacks, in the order 金 木 水 火 土,
// joined by "、"; "无" for none.
std::string SuppliedElements(uint8_t nameElements, uint8_t lacking);
