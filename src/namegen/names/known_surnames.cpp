// The known surnames, gathered once from the built-in table, the typed surnames' readings and the
// typed compound surnames, each with its traditional form.
#include "namegen/names/known_surnames.h"

#include <algorithm>
#include <vector>

#include "namegen/names/built_in_surnames.h"
#include "namegen/names/surname_pairs.h"
#include "namegen/names/typed_compound_surnames.h"
#include "namegen/readings/typed_surname_readings.h"
#include "namegen/traditional/traditional_forms.h"

const KnownSurnameSet& KnownSurnames()
{
    static const KnownSurnameSet set = [] {
        KnownSurnameSet made;
        auto add = [&](std::string_view surname) {
            if (surname.empty()) return;
            if (IsPairOfSingleSurnames(surname)) made.pairs.emplace(surname);
            made.plainOf.emplace(surname, surname);
            made.longest = std::max(made.longest, surname.size());
        };
        for (std::string_view surname : BuiltInSurnames().surnames) add(surname);
        for (int32_t i = 0; i < TypedSurnameReadingCount; ++i) add(TypedSurnameReadings[i].surname);
        for (int i = 0; i < TypedCompoundSurnameCount; ++i) add(TypedCompoundSurnames[i]);
        // A traditional form that is itself a surname (於) stays that surname; of two surnames
        // with one form, the first in byte order is read (the order of a set is no order).
        std::vector<std::string> surnames;
        for (const auto& entry : made.plainOf) surnames.push_back(entry.first);
        std::sort(surnames.begin(), surnames.end());
        for (const std::string& surname : surnames) {
            std::string form = TraditionalSurname(surname);
            if (form == surname || !made.plainOf.try_emplace(form, surname).second) continue;
            if (made.pairs.count(surname)) made.pairs.insert(std::move(form));
        }
        return made;
    }();
    return set;
}
