// The name options' menu items, their toggling, and their values in the registry.
#include "app/menu/name_options.h"

#include "app/form/form_objects.h"
#include "gui/menus/system_menu.h"
#include "gui/core/window_handle.h"
#include "runtime/system/registry_key.h"

const char OptionsKeyPath[] = "Software\\Tovira";
const char ShowPinyinValue[] = "ShowPinyin";
const char UniqueNamesValue[] = "UniqueNames";

namespace {

NameOptions current;

bool StoredOption(const RegistryKey& key, const char* name) { return key.ReadDword(name).value_or(0) != 0; }

// The program writes only these two values; a value that cannot be written leaves the option
// in force for this run all the same.
void StoreOption(const char* name, bool on)
{
    RegistryKey::CreateForWriting(HKEY_CURRENT_USER, OptionsKeyPath).WriteDword(name, on ? 1 : 0);
}

void Toggle(bool& option, UINT command, const char* name)
{
    option = !option;
    SetSystemMenuCheck(AsWindow(MainWindow->Handle()), command, option);
    StoreOption(name, option);
}

void ToggleShowPinyin() { Toggle(current.withReading, ShowPinyinCommand, ShowPinyinValue); }
void ToggleUniqueNames() { Toggle(current.noRepeats, UniqueNamesCommand, UniqueNamesValue); }

}  // namespace

NameOptions ReadStoredNameOptions()
{
    RegistryKey key = RegistryKey::OpenForReading(HKEY_CURRENT_USER, OptionsKeyPath);
    NameOptions options;
    options.withReading = StoredOption(key, ShowPinyinValue);
    options.noRepeats = StoredOption(key, UniqueNamesValue);
    return options;
}

void AddNameOptionItems(HWND window)
{
    current = ReadStoredNameOptions();
    // Without the items the options stay as stored: nothing else depends on the menu.
    AddSystemMenuCheckItem(window, ShowPinyinCommand, "显示拼音(&P)", current.withReading, &ToggleShowPinyin);
    AddSystemMenuCheckItem(window, UniqueNamesCommand, "名单不重复(&U)", current.noRepeats, &ToggleUniqueNames);
}

NameOptions CurrentNameOptions() { return current; }
