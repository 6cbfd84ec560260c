// The conventions a chart follows, named, and where one of them decides, the chart on its other side.
#pragma once

#include <string>

#include "namegen/calendar/birth_moment.h"

// One line (GBK, no CRLF) naming every convention in force, for the dialog and the docs.
std::string ConventionsLine(const BirthMoment& birth);

// Where a convention decides — a birth from 23:00 (the other 子时 rule), within 10 minutes of a
// 节 or of a 时辰's edge, a 节 on the day of a birth whose hour is unknown, true solar time that
// gives another chart than standard time — what decides and the other 八字 in full, the parts
// apart by "；"; empty where none does (GBK, no CRLF).
std::string ConventionNotice(const BirthMoment& birth);
