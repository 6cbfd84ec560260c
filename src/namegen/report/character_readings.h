// The reading of each character of a read name: the surname's as surnames are read, the given
// name's as given names are.
#pragma once

#include <string>
#include <vector>

#include "namegen/report/read_name.h"

// The whole reading with tone marks: the surname's word, a blank, the given name's word (GBK).
std::string NameReading(const ReadName& name);

// One syllable for each character of the surname and then of the given name, in order (GBK).
std::vector<std::string> CharacterReadings(const ReadName& name);
