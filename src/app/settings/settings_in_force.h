// The settings the next batch is made with: the name options, the source and the choices. Each
// is read from the registry when its window-menu item is added, and changed by that item; a
// change is stored at once, and one that cannot be stored still holds for this run.
#pragma once

#include "namegen/batch/name_recipe.h"

NameOptions CurrentNameOptions();
NameSource CurrentNameSource();
NameChoices CurrentNameChoices();

// Each makes the stored value the one in force, and gives it.
NameOptions TakeStoredNameOptions();
NameSource TakeStoredNameSource();
NameChoices TakeStoredNameChoices();

// Each changes one setting in force and stores it.
void SetShowPinyin(bool on);
void SetUniqueNames(bool on);
void SetNameSource(NameSource source);
void SetNameChoices(const NameChoices& choices);
