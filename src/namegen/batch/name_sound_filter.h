// The filters that look at a whole name: no listed word may sound in it (AvoidHomophones), and
// a name of three or more syllables may not hold one tone throughout (AvoidSameTones). Each
// entry's syllables are read once, from the reading the list spells, so that a name costs a few
// table reads and, for most names, one bit test.
#pragma once

#include <cstdint>
#include <vector>

#include "namegen/batch/given_space.h"
#include "namegen/sounds/sounding_words.h"
#include "namegen/sounds/syllable_sound.h"

class NameSoundFilter {
public:
    // surnames and space must outlive this.
    NameSoundFilter(bool avoidHomophones, bool avoidSameTones, const ResolvedTable& surnames, const GivenSpace& space);

    bool on() const { return homophones_ || sameTones_; }

    // Whether the name of this surname and these entries of the space's form may stand.
    bool Keeps(const ResolvedEntry& surname, size_t form, const ResolvedEntry& unit, const ResolvedEntry* second) const
    {
        return Keeps(surname.id, form, unit.id, second ? second->id : 0);
    }
    // Most names are judged by what was worked out beforehand: a word in the surname alone or in
    // the given name alone, the tones of each part, and the sounds that may follow the surname
    // in a word; only a given name opening with such a sound is read syllable by syllable.
    bool Keeps(uint32_t surnameId, size_t form, uint32_t unitId, uint32_t secondId) const;
    // The same for the first form's unit at a position of its table (a book's pair), from a
    // record of four bytes kept by position, so that the table's own entry need not be read.
    bool KeepsPosition(uint32_t surnameId, uint32_t unitPosition) const;
    // The same for the given name with this index of the space.
    bool KeepsIndex(uint32_t surnameId, uint32_t givenIndex) const;

    // Calls turnedAway(index) for every given index of the space that the filter keeps from a
    // name with this surname (an index may come more than once).
    template <class Each>
    void ForEachTurnedAway(uint32_t surnameId, Each turnedAway) const;

    // No name of any surname may stand.
    bool LeavesNoName() const;

private:
    static constexpr uint32_t MostSurnameSyllables = 4;
    static constexpr uint32_t MostNameSyllables = MostSurnameSyllables + 6;
    struct Sounds {
        SyllableSound syllables[MostSurnameSyllables];
        uint8_t count = 0;
        uint8_t tone = 0;  // the one tone of every syllable, else 0
    };
    struct FormSounds {
        std::vector<Sounds> units;  // by unit id
        Sounds generation;          // the generation character, if the form has one
    };
    // What the quick judgement needs of a surname.
    struct SurnameFacts {
        bool wordInside = false;  // a word sounds in the surname alone, found over all its syllables
        uint64_t followers[SyllableSoundLimit / 64] = {};  // a bit for each sound that follows it in a word
        bool Followed(uint16_t sound) const { return followers[sound / 64] >> (sound % 64) & 1; }
    };
    // What the quick judgement needs of a first-form unit, kept by position in four bytes.
    struct QuickUnit {
        uint16_t sound = 0;     // its first syllable's sound
        uint8_t tone = 0;       // its one tone throughout, else 0
        uint8_t count : 7 = 0;  // its syllables
        bool alone : 1 = false; // it holds a word on its own
    };
    static_assert(sizeof(QuickUnit) == 4);

    bool FullKeeps(uint32_t surnameId, size_t form, uint32_t unitId, uint32_t secondId) const;
    bool GivenAlone(uint32_t index) const { return givenAlone_[index / 64] >> (index % 64) & 1; }
    static Sounds SoundsOf(const std::vector<SyllableSound>& syllables);
    static Sounds GivenSoundsOf(std::string_view written);
    uint32_t NameOf(uint32_t surnameId, size_t form, uint32_t unitId, uint32_t secondId, SyllableSound* name) const;
    template <class Each>
    void ForEachOpenedBy(size_t form, const std::vector<uint16_t>& openings, Each each) const;

    bool homophones_;
    bool sameTones_;
    const GivenSpace& space_;
    std::vector<Sounds> surnames_;  // by surname id
    std::vector<FormSounds> forms_;
    std::vector<SurnameFacts> surnameFacts_;  // by surname id
    std::vector<uint32_t> givenTurnedAway_;   // the given indices that hold a word on their own
    std::vector<uint64_t> givenAlone_;        // the same, a bit for each given index
    std::vector<uint32_t> firstFormIds_;      // the id of each position of the first form's table
    std::vector<QuickUnit> firstFormUnits_;   // each position's quick facts, when the form is a unit alone
};

inline bool NameSoundFilter::KeepsPosition(uint32_t surnameId, uint32_t position) const
{
    const QuickUnit unit = firstFormUnits_[position];
    const Sounds& surname = surnames_[surnameId];
    if (sameTones_ && surname.tone && unit.tone == surname.tone && surname.count + unit.count >= 3) return false;
    if (!homophones_) return true;
    const SurnameFacts& facts = surnameFacts_[surnameId];
    if (facts.wordInside || unit.alone) return false;
    return !facts.Followed(unit.sound) || FullKeeps(surnameId, 0, firstFormIds_[position], 0);
}

template <class Each>
void NameSoundFilter::ForEachOpenedBy(size_t at, const std::vector<uint16_t>& openings, Each each) const
{
    // The indices of the form whose first syllable has one of the sounds.
    const GivenForm& form = space_.forms()[at];
    const FormSounds& sounds = forms_[at];
    auto opens = [&](const Sounds& s) {
        for (uint16_t sound : openings)
            if (s.count && s.syllables[0].sound == sound) return true;
        return false;
    };
    const uint32_t d = form.units->distinct();
    if (form.before) {
        if (opens(sounds.generation))
            for (uint32_t id = 0; id < d; ++id) each(space_.IndexOf(at, id, 0));
        return;
    }
    for (uint32_t id = 0; id < d; ++id) {
        if (!opens(sounds.units[id])) continue;
        if (form.twoUnits)
            for (uint32_t second = 0; second < d; ++second) each(space_.IndexOf(at, id, second));
        else
            each(space_.IndexOf(at, id, 0));
    }
}

template <class Each>
void NameSoundFilter::ForEachTurnedAway(uint32_t surnameId, Each turnedAway) const
{
    const Sounds& surname = surnames_[surnameId];
    for (size_t at = 0; at < space_.forms().size(); ++at) {
        const GivenForm& form = space_.forms()[at];
        const FormSounds& sounds = forms_[at];
        const uint32_t offset = space_.offset(at);
        const uint32_t d = form.units->distinct();
        // A word in the surname alone turns every name away; the rest is checked name by name
        // over the given names that could turn it away, which hold every one that does.
        if (homophones_ && surnameFacts_[surnameId].wordInside) {
            for (uint32_t index = 0; index < form.size(); ++index) turnedAway(offset + index);
            continue;
        }
        auto check = [&](uint32_t index) {
            const UnitIds ids = form.IdsAt(index - offset);
            if (!Keeps(surnameId, at, ids.unit, ids.second)) turnedAway(index);
        };
        if (sameTones_ && surname.tone) {
            // The given names of the surname's one tone throughout.
            auto ofTone = [&](const Sounds& s) { return s.tone == surname.tone; };
            const bool generationFits = !(form.before || form.after) || ofTone(sounds.generation);
            if (generationFits)
                for (uint32_t id = 0; id < d; ++id) {
                    if (!ofTone(sounds.units[id])) continue;
                    if (form.twoUnits) {
                        for (uint32_t second = 0; second < d; ++second)
                            if (ofTone(sounds.units[second])) check(space_.IndexOf(at, id, second));
                    } else {
                        check(space_.IndexOf(at, id, 0));
                    }
                }
        }
        if (!homophones_) continue;
        // The words the surname's last syllables open: the sounds a given name must start with.
        const std::vector<uint16_t> openings = SoundsOpenedBy(surname.syllables, surname.count);
        if (!openings.empty()) ForEachOpenedBy(at, openings, check);
    }
    if (homophones_)
        for (uint32_t index : givenTurnedAway_) turnedAway(index);
}
