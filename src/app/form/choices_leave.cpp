// The generator's answer on choices, for the form's source and surname and either gender.
#include "app/form/choices_leave.h"

#include "app/form/batch_recipe.h"
#include "app/form/form_objects.h"
#include "gui/core/window_handle.h"
#include "gui/text/text_boundary.h"
#include "namegen/batch/name_batch.h"

ChoicesLeave WhatChoicesLeave(const NameChoices& choices)
{
    // The choices hold for both genders. A surname the generator cannot use counts as none.
    const GbkReading surname = ReadWindowAsGbk(AsWindow(SurnameBox->Handle()));
    NameRecipe recipe = RecipeOfForm(surname.Refused() ? "" : surname.text.c_str());
    recipe.choices = choices;
    recipe.options = {};  // the list plays no part
    for (bool isMale : {true, false}) {
        recipe.isMale = isMale;
        const NameBatchMaker maker(recipe, nullptr);
        if (maker.nothingForAPlace()) return ChoicesLeave::NoCharacter;
        if (maker.noNameLeft()) return ChoicesLeave::NoName;
    }
    return ChoicesLeave::Names;
}
