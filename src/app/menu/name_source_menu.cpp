// The source submenu's radio items, choosing one, and its value in the registry.
#include "app/menu/name_source_menu.h"

#include "app/form/form_objects.h"
#include "app/menu/name_options.h"
#include "gui/menus/system_menu.h"
#include "gui/core/window_handle.h"
#include "runtime/system/registry_key.h"

const char NameSourceValue[] = "NameSource";

namespace {

NameSource current = NameSource::CommonChars;

UINT CommandOf(NameSource source) { return NameSourceCommand + 0x10 * static_cast<UINT>(source); }

// A value that cannot be written leaves the source in force for this run all the same.
void Choose(NameSource source)
{
    current = source;
    SetSystemMenuRadioChoice(AsWindow(MainWindow->Handle()), CommandOf(source));
    RegistryKey::CreateForWriting(HKEY_CURRENT_USER, OptionsKeyPath).WriteDword(NameSourceValue, uint32_t(source));
}

template <NameSource source>
void ChooseSource()
{
    Choose(source);
}

}  // namespace

NameSource ReadStoredNameSource()
{
    const std::optional<uint32_t> stored =
        RegistryKey::OpenForReading(HKEY_CURRENT_USER, OptionsKeyPath).ReadDword(NameSourceValue);
    if (!stored || *stored >= NameSourceCount) return NameSource::CommonChars;
    return static_cast<NameSource>(*stored);
}

void AddNameSourceMenu(HWND window)
{
    current = ReadStoredNameSource();
    static const RadioMenuItem items[] = {
        {CommandOf(NameSource::CommonChars), "常用字(&1)", &ChooseSource<NameSource::CommonChars>},
        {CommandOf(NameSource::Shijing), "诗经(&2)", &ChooseSource<NameSource::Shijing>},
        {CommandOf(NameSource::Chuci), "楚辞(&3)", &ChooseSource<NameSource::Chuci>},
        {CommandOf(NameSource::Tangshi), "唐诗(&4)", &ChooseSource<NameSource::Tangshi>},
        {CommandOf(NameSource::Songci), "宋词(&5)", &ChooseSource<NameSource::Songci>},
    };
    // Without the submenu the source stays as stored: nothing else depends on the menu.
    AddSystemMenuRadioGroup(window, "名字出处(&B)", items, CommandOf(current));
}

NameSource CurrentNameSource() { return current; }
