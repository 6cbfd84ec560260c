// The one registry key that holds every stored setting: HKEY_CURRENT_USER\Software\Tovira.
#pragma once

#include "runtime/system/registry_key.h"

extern const char OptionsKeyPath[];  // "Software\Tovira", under HKEY_CURRENT_USER

// The key for reading; not open when it does not exist, so that every value reads as missing.
RegistryKey OpenSettingsForReading();

// The key for writing, created when it is missing.
RegistryKey OpenSettingsForWriting();
