// The name options' menu items and their toggling.
#include "app/menu/name_options.h"

#include "app/form/form_objects.h"
#include "app/settings/settings_in_force.h"
#include "gui/core/window_handle.h"
#include "gui/menus/system_menu.h"

namespace {

void CheckItem(UINT command, bool on) { SetSystemMenuCheck(AsWindow(MainWindow->Handle()), command, on); }

void ToggleShowPinyin()
{
    const bool on = !CurrentNameOptions().withReading;
    CheckItem(ShowPinyinCommand, on);
    SetShowPinyin(on);
}

void ToggleUniqueNames()
{
    const bool on = !CurrentNameOptions().noRepeats;
    CheckItem(UniqueNamesCommand, on);
    SetUniqueNames(on);
}

}  // namespace

void AddNameOptionItems(HWND window)
{
    const NameOptions stored = TakeStoredNameOptions();
    // Without the items the options stay as stored: nothing else depends on the menu.
    AddSystemMenuCheckItem(window, ShowPinyinCommand, "显示拼音(&P)", stored.withReading, &ToggleShowPinyin);
    AddSystemMenuCheckItem(window, UniqueNamesCommand, "名单不重复(&U)", stored.noRepeats, &ToggleUniqueNames);
}
