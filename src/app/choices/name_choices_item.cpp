// The choices item of the window menu and the dialog it opens.
#include "app/choices/name_choices_item.h"

#include "app/form/batch_recipe.h"
#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/choices/name_choices_dialog.h"
#include "app/settings/settings_in_force.h"
#include "gui/menus/system_menu.h"
#include "gui/core/window_handle.h"
#include "namegen/batch/name_batch.h"

namespace {

// A choice that cannot be stored still holds for this run.
void OpenNameChoices()
{
    const std::optional<NameChoices> chosen = [] {
        ModalDialogOpen open;
        return AskNameChoices(AsWindow(MainWindow->Handle()), CurrentNameChoices(), &ChoicesLeaveNoCharacter);
    }();
    if (chosen) SetNameChoices(*chosen);
}

}  // namespace

bool ChoicesLeaveNoCharacter(const NameChoices& choices)
{
    // The generator's own answer, for the source in force and either gender: the choices hold
    // for both.
    NameRecipe recipe = RecipeOfForm("");
    recipe.choices = choices;
    recipe.options = {};  // the list plays no part
    for (bool isMale : {true, false}) {
        recipe.isMale = isMale;
        if (NameBatchMaker(recipe, nullptr).nothingForAPlace()) return true;
    }
    return false;
}

void AddNameChoicesItem(HWND window)
{
    TakeStoredNameChoices();
    AddSystemMenuItem(window, NameChoicesCommand, "起名设置(&O)…", &OpenNameChoices);
}
