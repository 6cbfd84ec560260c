// Fitness of a character for a given name: the reviewed lists and the gender tables.
#include "namegen/names/given_name_fitness.h"

#include <bitset>
#include <cstring>

#include "namegen/readings/hanzi_readings.h"
#include "namegen/names/name_particles.h"
#include "namegen/names/name_tables.h"
#include "namegen/names/unfit_name_chars.h"
#include "runtime/text/gbk_walk.h"

namespace {

using CharSet = std::bitset<65536>;

// The two-byte characters of GBK text, commas and other single bytes passed over.
void AddChars(CharSet& set, const char* text)
{
    const size_t length = std::strlen(text);
    for (size_t at = 0; at < length; at = NextGbkCharacter(text, at, length)) {
        if (GbkCharacterLength(text, at, length) == 2)
            set.set(GbkCode(static_cast<unsigned char>(text[at]), static_cast<unsigned char>(text[at + 1])));
    }
}

struct Fitness {
    CharSet unfit, onlyMale, onlyFemale;

    Fitness()
    {
        for (int32_t group = 0; group < UnfitNameCharGroupCount; ++group) AddChars(unfit, UnfitNameChars[group].chars);
        AddChars(unfit, NameParticles);
        CharSet male, female;
        AddChars(male, MaleGivenCharsSource);
        AddChars(female, FemaleGivenCharsSource);
        onlyMale = male & ~female;
        onlyFemale = female & ~male;
    }
};

const Fitness& TheFitness()
{
    static const Fitness fitness;
    return fitness;
}

}  // namespace

bool IsFitForGivenName(uint16_t code, bool isMale)
{
    auto lead = static_cast<unsigned char>(code >> 8), trail = static_cast<unsigned char>(code);
    if (!IsGbkLeadByte(lead) || !IsGbkTrailByte(trail) || HanziSyllableAt(lead, trail) == NotHanzi) return false;
    const Fitness& fitness = TheFitness();
    return !fitness.unfit.test(code) && !(isMale ? fitness.onlyFemale : fitness.onlyMale).test(code);
}
