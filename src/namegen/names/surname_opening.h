// How a typed name is read into a surname and the rest: by the surnames its first characters
// spell. The no-repeat option and the name report read names by this one routine.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/text/gbk_walk.h"

// A blank as a reader sees one around a name: the space, and the ideographic space U+3000 (GBK
// A1 A1). character is one GBK character.
inline bool IsNameBlank(std::string_view character) { return character == " " || character == "\xA1\xA1"; }

// Calls found(entry, end) for each entry of surnames (a map or set keyed by GBK text, with find
// and end) that the name opens with and that leaves at least one byte after it, shortest first:
// entry is what find gave, end where the surname ends. It tries the name's starts by characters,
// never cutting one, up to longest bytes.
template <typename Surnames, typename Found>
void ForEachSurnameOpening(std::string_view name, const Surnames& surnames, size_t longest, Found&& found)
{
    for (size_t end = NextGbkCharacter(name.data(), 0, name.size()); end < name.size() && end <= longest;
         end = NextGbkCharacter(name.data(), end, name.size())) {
        const auto entry = surnames.find(name.substr(0, end));
        if (entry != surnames.end()) found(*entry, end);
    }
}
