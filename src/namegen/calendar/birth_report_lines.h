// The report's lines on a birth: 生辰 and what was made of the clock, 农历, the chart and its
// elements, and the notice where a convention decides.
#pragma once

#include <string>

#include "namegen/calendar/birth_moment.h"

// The report's birth lines, each with its CRLF: 生辰： 农历： 八字： 藏干： 纳音： 日主： 五行：
// 五行（含藏干）： and 注意： where a convention decides. Only for a birth that CheckBirth accepts.
std::string BirthReportLines(const BirthMoment& birth);
