// The two name options: check items in the main window's system menu, remembered between runs
// in the registry under HKCU\Software\Tovira.
#pragma once

#include <windows.h>

#include "namegen/batch/name_batch.h"

// "Software\Tovira" under HKEY_CURRENT_USER; one DWORD a option, nonzero for on.
extern const char OptionsKeyPath[];
extern const char ShowPinyinValue[];   // "ShowPinyin": 显示拼音
extern const char UniqueNamesValue[];  // "UniqueNames": 名单不重复

inline constexpr UINT ShowPinyinCommand = 0x1000;
inline constexpr UINT UniqueNamesCommand = 0x1010;

// The options as the registry holds them: a missing or unreadable value is off.
NameOptions ReadStoredNameOptions();

// Reads the stored options and adds their items, checked as stored, to window's system menu.
void AddNameOptionItems(HWND window);

// The options in force: what the next batch is made with.
NameOptions CurrentNameOptions();
