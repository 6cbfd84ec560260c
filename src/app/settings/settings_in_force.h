// The settings the next batch is made with (the name options, the source and the choices) and the
// child's birth that the report tells of. Each is read from the registry when its window-menu
// item is added, and changed by that item; a change is stored at once, and one that cannot be
// stored still holds for this run.
#pragma once

#include <optional>

#include "namegen/batch/name_recipe.h"
#include "namegen/calendar/birth_moment.h"

NameOptions CurrentNameOptions();
NameSource CurrentNameSource();
NameChoices CurrentNameChoices();
// The child's birth, for the report and the chart; nothing when none is stored.
std::optional<BirthMoment> CurrentBirth();

// Each makes the stored value the one in force, and gives it.
NameOptions TakeStoredNameOptions();
NameSource TakeStoredNameSource();
NameChoices TakeStoredNameChoices();
std::optional<BirthMoment> TakeStoredBirth();

// Each changes one setting in force and stores it.
void SetShowPinyin(bool on);
void SetUniqueNames(bool on);
void SetNameSource(NameSource source);
void SetNameChoices(const NameChoices& choices);
// Nothing clears the stored birth.
void SetBirth(const std::optional<BirthMoment>& birth);
