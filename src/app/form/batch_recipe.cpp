// The recipe from the form's controls and the settings in force.
#include "app/form/batch_recipe.h"

#include "app/form/form_objects.h"
#include "app/settings/settings_in_force.h"

NameRecipe RecipeOfForm(const char* surname)
{
    NameRecipe recipe;
    recipe.source = CurrentNameSource();
    recipe.isMale = MaleRadio->Checked();
    recipe.surname = surname;
    recipe.choices = CurrentNameChoices();
    recipe.options = CurrentNameOptions();
    return recipe;
}
