// The built-in surnames as a set, made once from the shipped table text.
#include "namegen/names/built_in_surnames.h"

#include <algorithm>
#include <cstring>

#include "namegen/names/name_table_sources.h"

const BuiltInSurnameSet& BuiltInSurnames()
{
    static const BuiltInSurnameSet set = [] {
        BuiltInSurnameSet made;
        const std::string_view source(SurnamesSource, std::strlen(SurnamesSource));
        // Commas are never part of a GBK character, so the entries split on them safely.
        for (size_t from = 0; from <= source.size();) {
            size_t comma = source.find(',', from);
            if (comma == std::string_view::npos) comma = source.size();
            const std::string_view entry = source.substr(from, comma - from);
            made.surnames.insert(entry);
            made.longest = std::max(made.longest, entry.size());
            from = comma + 1;
        }
        return made;
    }();
    return set;
}
