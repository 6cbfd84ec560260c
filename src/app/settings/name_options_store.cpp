// Reading and writing the two name options.
#include "app/settings/name_options_store.h"

#include "app/settings/settings_key.h"

const char ShowPinyinValue[] = "ShowPinyin";
const char UniqueNamesValue[] = "UniqueNames";

namespace {

bool StoredOption(const RegistryKey& key, const char* name) { return key.ReadDword(name).value_or(0) != 0; }

bool StoreOption(const char* name, bool on) { return OpenSettingsForWriting().WriteDword(name, on ? 1 : 0); }

}  // namespace

NameOptions ReadStoredNameOptions()
{
    const RegistryKey key = OpenSettingsForReading();
    NameOptions options;
    options.withReading = StoredOption(key, ShowPinyinValue);
    options.noRepeats = StoredOption(key, UniqueNamesValue);
    return options;
}

bool StoreShowPinyin(bool on) { return StoreOption(ShowPinyinValue, on); }

bool StoreUniqueNames(bool on) { return StoreOption(UniqueNamesValue, on); }
