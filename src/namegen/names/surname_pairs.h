// The entries of the built-in surname table that are two single surnames side by side, reviewed
// one by one: a name is never read as holding one of them unless its line's reading says so.
#pragma once

#include <string_view>

extern const char* const BuiltInSurnamePairs[];  // GBK, as the built-in table ships them
extern const int BuiltInSurnamePairCount;

// Whether text is one of the pairs.
bool IsPairOfSingleSurnames(std::string_view text);
