// Reading the entries' syllables once, and judging a name by them.
#include "namegen/batch/name_sound_filter.h"

#include <algorithm>
#include <string_view>

#include "namegen/sounds/name_syllables.h"
#include "runtime/text/gbk_walk.h"

NameSoundFilter::Sounds NameSoundFilter::SoundsOf(const ResolvedEntry& entry)
{
    Sounds sounds;
    const std::vector<SyllableSound> syllables = SyllablesOfReading(
        std::string_view(entry.reading.text, entry.reading.length), std::string_view(entry.text.text, entry.text.length));
    // A typed surname of more than four characters keeps its last four: no word is longer.
    const size_t from = syllables.size() > MostSurnameSyllables ? syllables.size() - MostSurnameSyllables : 0;
    for (size_t i = from; i < syllables.size(); ++i) sounds.syllables[sounds.count++] = syllables[i];
    const bool oneTone = !syllables.empty() && std::all_of(syllables.begin(), syllables.end(), [&](SyllableSound s) {
        return s.sound && s.tone == syllables[0].tone;
    });
    sounds.tone = oneTone ? syllables[0].tone : 0;
    return sounds;
}

NameSoundFilter::NameSoundFilter(bool avoidHomophones, bool avoidSameTones, const ResolvedTable& surnames,
                                 const GivenSpace& space)
    : homophones_(avoidHomophones), sameTones_(avoidSameTones), space_(space)
{
    if (!on()) return;
    for (uint32_t id = 0; id < surnames.distinct(); ++id) surnames_.push_back(SoundsOf(surnames.EntryWithId(id)));
    for (const GivenForm& form : space.forms()) {
        FormSounds& sounds = forms_.emplace_back();
        for (uint32_t id = 0; id < form.units->distinct(); ++id) sounds.units.push_back(SoundsOf(form.units->EntryWithId(id)));
        if (form.before || form.after) sounds.generation = SoundsOf(form.before ? *form.before : *form.after);
    }
    if (!homophones_) return;
    // The given names that hold a word on their own, with any surname.
    SyllableSound name[MostNameSyllables];
    for (size_t at = 0; at < space.forms().size(); ++at) {
        const GivenForm& form = space.forms()[at];
        const uint32_t d = form.units->distinct();
        for (uint32_t index = 0; index < form.size(); ++index) {
            const uint32_t unit = form.twoUnits ? index / d : index;
            const uint32_t second = form.twoUnits ? index % d : 0;
            const uint32_t count = NameOf(UINT32_MAX, at, unit, second, name);
            if (AnyWordSoundsIn(name, count)) givenTurnedAway_.push_back(space.offset(at) + index);
        }
    }
}

// The name's syllables into name (at most MostNameSyllables): the surname's (none for UINT32_MAX), then the given name's.
uint32_t NameSoundFilter::NameOf(uint32_t surnameId, size_t at, uint32_t unitId, uint32_t secondId,
                                 SyllableSound* name) const
{
    const GivenForm& form = space_.forms()[at];
    const FormSounds& sounds = forms_[at];
    uint32_t count = 0;
    auto add = [&](const Sounds& s) {
        for (uint32_t i = 0; i < s.count; ++i) name[count++] = s.syllables[i];
    };
    if (surnameId != UINT32_MAX) add(surnames_[surnameId]);
    if (form.before) add(sounds.generation);
    add(sounds.units[unitId]);
    if (form.twoUnits) add(sounds.units[secondId]);
    if (form.after) add(sounds.generation);
    return count;
}

bool NameSoundFilter::Keeps(uint32_t surnameId, size_t at, uint32_t unitId, uint32_t secondId) const
{
    SyllableSound name[MostNameSyllables];
    const uint32_t count = NameOf(surnameId, at, unitId, secondId, name);
    if (sameTones_ && count >= 3 && name[0].tone) {
        bool oneTone = true;
        for (uint32_t i = 1; i < count; ++i) oneTone = oneTone && name[i].tone == name[0].tone && name[i].sound;
        if (oneTone && name[0].sound) return false;
    }
    return !homophones_ || !AnyWordSoundsIn(name, count);
}

bool NameSoundFilter::KeepsIndex(uint32_t surnameId, uint32_t givenIndex) const
{
    size_t at = space_.forms().size() - 1;
    while (givenIndex < space_.offset(at)) --at;
    const GivenForm& form = space_.forms()[at];
    const uint32_t local = givenIndex - space_.offset(at);
    const uint32_t d = form.units->distinct();
    return Keeps(surnameId, at, form.twoUnits ? local / d : local, form.twoUnits ? local % d : 0);
}

bool NameSoundFilter::LeavesNoName() const
{
    if (!on()) return false;
    for (uint32_t surname = 0; surname < surnames_.size(); ++surname) {
        for (size_t at = 0; at < space_.forms().size(); ++at) {
            const GivenForm& form = space_.forms()[at];
            const uint32_t d = form.units->distinct();
            for (uint32_t index = 0; index < form.size(); ++index)
                if (Keeps(surname, at, form.twoUnits ? index / d : index, form.twoUnits ? index % d : 0)) return false;
        }
    }
    return true;
}
