// The surnames a name is read with: the built-in ones (save the pairs of single surnames), the
// typed ones the program reads as surnames, and the traditional form 繁体字 gives each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct KnownSurnameSet {
    // Each surname and each traditional form of one, to the simplified surname it reads as; the
    // pairs of single surnames too, which read as the table reads them.
    std::unordered_map<std::string, std::string> plainOf;
    std::unordered_set<std::string> pairs;  // the pairs (IsPairOfSingleSurnames) and their forms
    size_t longest = 0;                     // bytes of the longest
    const std::string* Find(std::string_view text) const
    {
        const auto found = plainOf.find(std::string(text));
        return found == plainOf.end() ? nullptr : &found->second;
    }
    // A surname that a name is split after: any but a pair.
    bool SplitsAfter(std::string_view text) const { return Find(text) && !pairs.count(std::string(text)); }
};

// Made at the first call; needs no loaded table.
const KnownSurnameSet& KnownSurnames();
