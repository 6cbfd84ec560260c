// The settings key, opened for reading or for writing.
#include "app/settings/settings_key.h"

const char OptionsKeyPath[] = "Software\\Tovira";

RegistryKey OpenSettingsForReading() { return RegistryKey::OpenForReading(HKEY_CURRENT_USER, OptionsKeyPath); }

RegistryKey OpenSettingsForWriting() { return RegistryKey::CreateForWriting(HKEY_CURRENT_USER, OptionsKeyPath); }
