// The birth command: the dialog with the command gate shut meanwhile, then the birth it gave.
#include "app/birth/birth_item.h"

#include "app/birth/birth_dialog.h"
#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/settings/birth_store.h"
#include "app/settings/settings_in_force.h"
#include "gui/core/window_handle.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/menus/system_menu.h"

void AddBirthCommand(HWND window)
{
    TakeStoredBirth();
    // Its access key is T: B is 名字出处's, and two items of one key would leave the second out
    // of reach. Without the item, Ctrl+B still opens the dialog.
    AddSystemMenuItem(window, BirthCommand, "生辰八字(&T)…\tCtrl+B", &OpenBirth);
    SetControlShortcut('B', &OpenBirth);
}

// A birth that cannot be stored still holds for this run.
void OpenBirth()
{
    const BirthOutcome outcome = [] {
        ModalDialogOpen open;
        return AskBirth(AsWindow(MainWindow->Handle()), CurrentBirth(), ReadStoredZiHourRule());
    }();
    if (outcome.answer == BirthAnswer::Chosen) SetBirth(outcome.birth);
    if (outcome.answer == BirthAnswer::Cleared) SetBirth(std::nullopt);
}
