// The choices item of the window menu and the dialog it opens.
#include "app/choices/name_choices_item.h"

#include "app/form/choices_leave.h"
#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/choices/name_choices_dialog.h"
#include "app/settings/settings_in_force.h"
#include "gui/menus/system_menu.h"
#include "gui/core/window_handle.h"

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

void AddNameChoicesItem(HWND window)
{
    TakeStoredNameChoices();
    AddSystemMenuItem(window, NameChoicesCommand, "起名设置(&O)…", &OpenNameChoices);
}
