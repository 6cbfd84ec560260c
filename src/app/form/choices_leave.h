// What the generator says a family's choices leave to make names from, with the source and the
// surname in force: for every dialog that changes the choices.
#pragma once

#include <functional>

#include "namegen/batch/name_recipe.h"

enum class ChoicesLeave { Names, NoCharacter, NoName };
using ChoicesLeaveAsk = std::function<ChoicesLeave(const NameChoices&)>;

// Whether the choices leave no character for a place of the given name, or no name at all, for
// men or for women, with the source and the surname in force.
ChoicesLeave WhatChoicesLeave(const NameChoices& choices);
