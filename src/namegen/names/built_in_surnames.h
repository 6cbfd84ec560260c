// The built-in surnames as a set to look a typed name's start up in, single and compound, with
// the mended spellings the table ships.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_set>

struct BuiltInSurnameSet {
    std::unordered_set<std::string_view> surnames;  // views into SurnamesSource
    size_t longest = 0;                             // bytes of the longest
};

// Made from SurnamesSource at the first call; needs no loaded table.
const BuiltInSurnameSet& BuiltInSurnames();
