// The source submenu's radio items and choosing one.
#include "app/menu/name_source_menu.h"

#include "app/form/form_objects.h"
#include "app/settings/settings_in_force.h"
#include "gui/core/window_handle.h"
#include "gui/menus/system_menu.h"

namespace {

UINT CommandOf(NameSource source) { return NameSourceCommand + 0x10 * static_cast<UINT>(source); }

template <NameSource source>
void ChooseSource()
{
    SetSystemMenuRadioChoice(AsWindow(MainWindow->Handle()), CommandOf(source));
    SetNameSource(source);
}

}  // namespace

void AddNameSourceMenu(HWND window)
{
    const NameSource stored = TakeStoredNameSource();
    static const RadioMenuItem items[] = {
        {CommandOf(NameSource::CommonChars), "常用字(&1)", &ChooseSource<NameSource::CommonChars>},
        {CommandOf(NameSource::Shijing), "诗经(&2)", &ChooseSource<NameSource::Shijing>},
        {CommandOf(NameSource::Chuci), "楚辞(&3)", &ChooseSource<NameSource::Chuci>},
        {CommandOf(NameSource::Tangshi), "唐诗(&4)", &ChooseSource<NameSource::Tangshi>},
        {CommandOf(NameSource::Songci), "宋词(&5)", &ChooseSource<NameSource::Songci>},
    };
    // Without the submenu the source stays as stored: nothing else depends on the menu.
    AddSystemMenuRadioGroup(window, "名字出处(&B)", items, CommandOf(stored));
}
