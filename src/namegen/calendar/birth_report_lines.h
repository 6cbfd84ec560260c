// What the program says about a birth: the report's lines and the line naming the conventions.
#pragma once

#include <string>

#include "namegen/calendar/birth_moment.h"

// One line (GBK, no CRLF) naming every convention in force, for the dialog and the docs.
std::string ConventionsLine(const BirthMoment& birth);

// The report's birth lines, each with its CRLF: 生辰： 农历： 八字： 藏干： 纳音： 日主： 五行：
// 五行（含藏干）： and 注意： where a convention decides. Only for a birth that CheckBirth accepts.
std::string BirthReportLines(const BirthMoment& birth);

// The 注意： line's text after its label, or empty where no convention decides (GBK, no CRLF).
std::string ConventionNotice(const BirthMoment& birth);
