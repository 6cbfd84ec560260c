// What the next press of 生成姓名 makes, read from the form and the stored settings.
#pragma once

#include "namegen/batch/name_recipe.h"

// The recipe for surname (GBK, read from the surname box; empty: drawn), the male button, and
// the source, choices and options in force.
NameRecipe RecipeOfForm(const char* surname);
