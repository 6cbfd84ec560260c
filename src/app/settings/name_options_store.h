// The two name options (显示拼音, 名单不重复) as the registry holds them under the settings key:
// one DWORD an option, nonzero for on.
#pragma once

#include "namegen/batch/name_recipe.h"

extern const char ShowPinyinValue[];   // "ShowPinyin": 显示拼音
extern const char UniqueNamesValue[];  // "UniqueNames": 名单不重复

// The options as the registry holds them: a missing or unreadable value is off.
NameOptions ReadStoredNameOptions();

// Each writes its own value alone (1 or 0); false when it could not be written.
bool StoreShowPinyin(bool on);
bool StoreUniqueNames(bool on);
