// The settings in force, kept here for every menu, dialog and the batch to ask.
#include "app/settings/settings_in_force.h"

#include "app/settings/name_choices_store.h"
#include "app/settings/name_options_store.h"
#include "app/settings/name_source_store.h"

namespace {

NameOptions options;
NameSource source = NameSource::CommonChars;
NameChoices choices;

}  // namespace

NameOptions CurrentNameOptions() { return options; }
NameSource CurrentNameSource() { return source; }
NameChoices CurrentNameChoices() { return choices; }

NameOptions TakeStoredNameOptions() { return options = ReadStoredNameOptions(); }
NameSource TakeStoredNameSource() { return source = ReadStoredNameSource(); }
NameChoices TakeStoredNameChoices() { return choices = ReadStoredNameChoices(); }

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
