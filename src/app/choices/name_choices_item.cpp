// The choices item of the window menu and the dialog it opens.
#include "app/choices/name_choices_item.h"

#include "app/form/batch_recipe.h"
#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/choices/name_choices_dialog.h"
#include "app/settings/settings_in_force.h"
#include "gui/menus/system_menu.h"
#include "gui/core/window_handle.h"
#include "gui/text/text_boundary.h"
#include "namegen/batch/name_batch.h"

namespace {

// A choice that cannot be stored still holds for this run.
void OpenNameChoices()
{
    const std::optional<NameChoices> chosen = [] {
        ModalDialogOpen open;
        return AskNameChoices(AsWindow(MainWindow->Handle()), CurrentNameChoices(), &WhatChoicesLeave);
    }();
    if (chosen) SetNameChoices(*chosen);
}

}  // namespace

ChoicesLeave WhatChoicesLeave(const NameChoices& choices)
{
    // The generator's own answer, for the source and the surname in force and either gender:
    // the choices hold for both. A surname the generator cannot use counts as none.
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

void AddNameChoicesItem(HWND window)
{
    TakeStoredNameChoices();
    AddSystemMenuItem(window, NameChoicesCommand, "起名设置(&O)…", &OpenNameChoices);
}
