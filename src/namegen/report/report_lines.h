// The lines of the name report, each made by one function from the read name and appended to the
// report with its CRLF.
#pragma once

#include <string>

#include "namegen/report/read_name.h"

using ReportLineMaker = void (*)(const ReadName& name, std::string& report);

void AppendNameLine(const ReadName& name, std::string& report);         // 姓名：
void AppendTraditionalLine(const ReadName& name, std::string& report);  // 繁体：
void AppendReadingLine(const ReadName& name, std::string& report);      // 拼音：
void AppendCharacterLines(const ReadName& name, std::string& report);   // one line per character
void AppendGridLine(const ReadName& name, std::string& report);         // 五格：
void AppendFortuneLine(const ReadName& name, std::string& report);      // 数理：
void AppendElementLine(const ReadName& name, std::string& report);      // 三才：
