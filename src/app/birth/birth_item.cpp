// The birth command: the dialog with the command gate shut meanwhile, then the birth it gave.
#include "app/birth/birth_item.h"

#include "app/birth/birth_dialog.h"
#include "app/form/choices_leave.h"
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

namespace {

// The favoured elements weighed with the choices in force, as the choices dialog weighs its own.
std::string FavouredElementsRefusal(uint8_t favoured)
{
    NameChoices choices = CurrentNameChoices();
    choices.favouredElements = favoured;
    switch (WhatChoicesLeave(choices)) {
    case ChoicesLeave::NoCharacter: return "偏重的五行加上起名设置，名字中已没有可用的字，请少选一些。";
    case ChoicesLeave::NoName: return "偏重的五行加上起名设置排除了所有的姓名，请少选一些。";
    case ChoicesLeave::Names: break;
    }
    return {};
}

}  // namespace

// A birth or a choice that cannot be stored still holds for this run.
void OpenBirth()
{
    const BirthOutcome outcome = [] {
        ModalDialogOpen open;
        return AskBirth(AsWindow(MainWindow->Handle()), CurrentBirth(), ReadStoredZiHourRule(),
                        CurrentNameChoices().favouredElements, &FavouredElementsRefusal);
    }();
    if (outcome.answer == BirthAnswer::Cancelled) return;
    SetBirth(outcome.answer == BirthAnswer::Chosen ? std::optional<BirthMoment>(outcome.birth) : std::nullopt);
    NameChoices choices = CurrentNameChoices();
    if (choices.favouredElements == outcome.favouredElements) return;
    choices.favouredElements = outcome.favouredElements;
    SetNameChoices(choices);
}
