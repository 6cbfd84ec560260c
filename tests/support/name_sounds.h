// How a name sounds, judged by the report's own functions: for the tests of the sound filters.
#pragma once

#include <string>

// A listed unfortunate word sounds in the name.
bool SoundsUnfortunate(const std::string& surname, const std::string& given);
// The name has three or more syllables, all on one tone.
bool OneTone(const std::string& surname, const std::string& given);
