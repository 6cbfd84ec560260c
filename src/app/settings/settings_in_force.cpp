// The settings in force, kept here for every menu, dialog and the batch to ask.
#include "app/settings/settings_in_force.h"

#include "app/settings/birth_store.h"
#include "app/settings/name_choices_store.h"
#include "app/settings/name_options_store.h"
#include "app/settings/name_source_store.h"

namespace {

NameOptions options;
NameSource source = NameSource::CommonChars;
NameChoices choices;
std::optional<BirthMoment> birth;

}  // namespace

NameOptions CurrentNameOptions() { return options; }
NameSource CurrentNameSource() { return source; }
NameChoices CurrentNameChoices() { return choices; }
std::optional<BirthMoment> CurrentBirth() { return birth; }

NameOptions TakeStoredNameOptions() { return options = ReadStoredNameOptions(); }
NameSource TakeStoredNameSource() { return source = ReadStoredNameSource(); }
NameChoices TakeStoredNameChoices() { return choices = ReadStoredNameChoices(); }
std::optional<BirthMoment> TakeStoredBirth() { return birth = ReadStoredBirth(); }

// The results of the stores are left aside on purpose: the setting holds for this run either way.
void SetShowPinyin(bool on)
{
    options.withReading = on;
    StoreShowPinyin(on);
}

void SetUniqueNames(bool on)
{
    options.noRepeats = on;
    StoreUniqueNames(on);
}

void SetNameSource(NameSource chosen)
{
    source = chosen;
    StoreNameSource(chosen);
}

void SetNameChoices(const NameChoices& chosen)
{
    choices = chosen;
    StoreNameChoices(chosen);
}

void SetBirth(const std::optional<BirthMoment>& chosen)
{
    birth = chosen;
    if (chosen) StoreBirth(*chosen);
    else ClearStoredBirth();
}
