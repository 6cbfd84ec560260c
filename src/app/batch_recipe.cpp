// The recipe from the form's controls and the settings in force.
#include "app/batch_recipe.h"

#include "app/form_objects.h"
#include "app/name_options.h"
#include "runtime/owned_text.h"

NameRecipe RecipeFromForm()
{
    NameRecipe recipe;
    recipe.isMale = MaleRadio->Checked();
    recipe.surname = SurnameBox->Content().c_str();
    recipe.options = CurrentNameOptions();
    return recipe;
}
