// The sound judgements of whole names, from their syllables.
#include "support/name_sounds.h"

#include <vector>

#include "namegen/sounds/name_syllables.h"
#include "namegen/sounds/sounding_words.h"

bool SoundsUnfortunate(const std::string& surname, const std::string& given)
{
    const std::vector<SyllableSound> name = NameSyllables(surname, given);
    return AnyWordSoundsIn(name.data(), static_cast<uint32_t>(name.size()));
}

bool OneTone(const std::string& surname, const std::string& given)
{
    const std::vector<SyllableSound> name = NameSyllables(surname, given);
    if (name.size() < 3) return false;
    for (const SyllableSound& syllable : name)
        if (syllable.tone != name[0].tone || !syllable.sound) return false;
    return name[0].tone != 0;
}
