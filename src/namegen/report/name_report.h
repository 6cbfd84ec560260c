// The report on one name: what a family weighs before it picks it, line by line (GBK, CRLF).
#pragma once

#include <string>
#include <string_view>

#include "namegen/calendar/birth_moment.h"
#include "namegen/names/name_split.h"

// The report on a name as a person typed it or the list holds it (GBK): every line ends in CRLF.
// A name that cannot be read gives a report whose first line says what cannot be read. With a
// birth (one that CheckBirth accepts), the birth's lines follow the sound lines. From a list
// line, lineReading is the reading the line shows after its tab (may be empty), which says where
// the surname ends (ReadTypedName), and verse the citation it shows, if any.
std::string NameReport(std::string_view name, const BirthMoment* birth = nullptr, std::string_view lineReading = {},
                       NameFrom source = NameFrom::Typed, std::string_view verse = {});
