// Reading the entries' syllables once, and judging a name by them.
#include "namegen/batch/name_sound_filter.h"

#include <algorithm>
#include <string_view>

#include "namegen/sounds/name_syllables.h"
#include "runtime/text/gbk_walk.h"

NameSoundFilter::Sounds NameSoundFilter::SoundsOf(const std::vector<SyllableSound>& syllables)
{
    Sounds sounds;
    // A typed surname of more than four characters keeps its last four: a word that runs on into
    // the given name reaches no further back (no word is longer). A word before them is found
    // over all of the surname's syllables (SurnameFacts::wordInside).
    const size_t from = syllables.size() > MostSurnameSyllables ? syllables.size() - MostSurnameSyllables : 0;
    for (size_t i = from; i < syllables.size(); ++i) sounds.syllables[sounds.count++] = syllables[i];
    const bool oneTone = !syllables.empty() && std::all_of(syllables.begin(), syllables.end(), [&](SyllableSound s) {
        return s.sound && s.tone == syllables[0].tone;
    });
    sounds.tone = oneTone ? syllables[0].tone : 0;
    return sounds;
}

// A given-name entry's reading is its written characters' given-name readings one by one, so
// they are read the same way here, without splitting the word.
NameSoundFilter::Sounds NameSoundFilter::GivenSoundsOf(std::string_view written)
{
    return SoundsOf(GivenNameSyllables(written));
}

NameSoundFilter::NameSoundFilter(bool avoidHomophones, bool avoidSameTones, const ResolvedTable& surnames,
                                 const GivenSpace& space)
    : homophones_(avoidHomophones), sameTones_(avoidSameTones), space_(space)
{
    if (!on()) return;
    // A surname's reading is read as the list spells it (单 shàn, 尉迟 yù chí).
    surnameFacts_.resize(surnames.distinct());
    for (uint32_t id = 0; id < surnames.distinct(); ++id) {
        const ResolvedEntry& surname = surnames.EntryWithId(id);
        const std::vector<SyllableSound> syllables =
            SyllablesOfReading(std::string_view(surname.reading.text, surname.reading.length),
                               std::string_view(surname.text.text, surname.text.length));
        const Sounds& kept = surnames_.emplace_back(SoundsOf(syllables));
        SurnameFacts& facts = surnameFacts_[id];
        facts.wordInside = AnyWordSoundsIn(syllables.data(), static_cast<uint32_t>(syllables.size()));
        for (uint16_t sound : SoundsOpenedBy(kept.syllables, kept.count)) facts.followers[sound / 64] |= 1ull << (sound % 64);
    }
    for (const GivenForm& form : space.forms()) {
        FormSounds& sounds = forms_.emplace_back();
        sounds.units.reserve(form.units->distinct());
        for (uint32_t id = 0; id < form.units->distinct(); ++id)
            sounds.units.push_back(GivenSoundsOf(form.units->WrittenWithId(id)));
        const ResolvedEntry* generation = form.before ? form.before : form.after;
        if (generation)
            sounds.generation = SoundsOf(SyllablesOfReading(std::string_view(generation->reading.text, generation->reading.length),
                                                            std::string_view(generation->text.text, generation->text.length)));
    }
    const ResolvedTable& first = *space.forms()[0].units;
    firstFormIds_.reserve(first.size());
    for (uint32_t position = 0; position < first.size(); ++position) firstFormIds_.push_back(first[position].id);
    givenAlone_.assign(space.size() / 64 + 1, 0);
    // The given names that hold a word on their own, with any surname.
    SyllableSound name[MostNameSyllables];
    for (size_t at = 0; homophones_ && at < space.forms().size(); ++at) {
        const GivenForm& form = space.forms()[at];
        for (uint32_t index = 0; index < form.size(); ++index) {
            const UnitIds ids = form.IdsAt(index);
            const uint32_t count = NameOf(UINT32_MAX, at, ids.unit, ids.second, name);
            if (AnyWordSoundsIn(name, count)) {
                const uint32_t given = space.offset(at) + index;
                givenTurnedAway_.push_back(given);
                givenAlone_[given / 64] |= 1ull << (given % 64);
            }
        }
    }
    const GivenForm& firstForm = space.forms()[0];
    if (firstForm.twoUnits || firstForm.before || firstForm.after) return;
    firstFormUnits_.reserve(first.size());
    for (uint32_t position = 0; position < first.size(); ++position) {
        const Sounds& unit = forms_[0].units[firstFormIds_[position]];
        QuickUnit& quick = firstFormUnits_.emplace_back();
        quick.sound = unit.syllables[0].sound;
        quick.tone = unit.tone;
        quick.count = unit.count;
        quick.alone = GivenAlone(firstFormIds_[position]);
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
    const GivenForm& form = space_.forms()[at];
    const FormSounds& sounds = forms_[at];
    const Sounds& surname = surnames_[surnameId];
    const Sounds& unit = sounds.units[unitId];
    const uint32_t index = space_.offset(at) + form.LocalIndex(unitId, secondId);
    if (sameTones_ && surname.tone && unit.tone == surname.tone) {
        uint32_t count = surname.count + unit.count;
        bool oneTone = true;
        if (form.twoUnits) {
            oneTone = sounds.units[secondId].tone == surname.tone;
            count += sounds.units[secondId].count;
        }
        if (form.before || form.after) {
            oneTone = oneTone && sounds.generation.tone == surname.tone;
            count += sounds.generation.count;
        }
        if (oneTone && count >= 3) return false;
    }
    if (!homophones_) return true;
    const SurnameFacts& facts = surnameFacts_[surnameId];
    if (facts.wordInside || GivenAlone(index)) return false;
    const uint16_t first = (form.before ? sounds.generation : unit).syllables[0].sound;
    return !facts.Followed(first) || FullKeeps(surnameId, at, unitId, secondId);
}

bool NameSoundFilter::FullKeeps(uint32_t surnameId, size_t at, uint32_t unitId, uint32_t secondId) const
{
    // Reached with the homophones on, once one tone throughout was judged by each part's tone:
    // the name holds only the last four syllables of a longer surname, which could not tell.
    SyllableSound name[MostNameSyllables];
    const uint32_t count = NameOf(surnameId, at, unitId, secondId, name);
    return !AnyWordSoundsIn(name, count);
}

bool NameSoundFilter::KeepsIndex(uint32_t surnameId, uint32_t givenIndex) const
{
    const GivenPlace place = space_.PlaceOf(givenIndex);
    return Keeps(surnameId, place.form, place.ids.unit, place.ids.second);
}

bool NameSoundFilter::LeavesNoName() const
{
    if (!on()) return false;
    for (uint32_t surname = 0; surname < surnames_.size(); ++surname) {
        for (size_t at = 0; at < space_.forms().size(); ++at) {
            const GivenForm& form = space_.forms()[at];
            for (uint32_t index = 0; index < form.size(); ++index) {
                const UnitIds ids = form.IdsAt(index);
                if (Keeps(surname, at, ids.unit, ids.second)) return false;
            }
        }
    }
    return true;
}
