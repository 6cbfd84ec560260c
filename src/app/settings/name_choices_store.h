// The namer's choices as the registry holds them under the settings key (OptionsKeyPath),
// value by value: each missing or malformed value stands for its default alone.
#pragma once

#include <cstddef>

#include "namegen/batch/name_recipe.h"

extern const char GenerationCharValue[];   // "GenerationChar": REG_SZ, one Hanzi; empty for none
extern const char GenerationPlaceValue[];  // "GenerationPlace": DWORD, 1 or 2
extern const char GivenNameLengthValue[];  // "GivenNameLength": DWORD, 2 two characters, 1 one, 0 mixed
extern const char AvoidCharsValue[];       // "AvoidChars": REG_SZ, at most MostAvoidedChars characters
extern const char TraditionalValue[];      // "Traditional": DWORD, 0 or 1
extern const char AvoidHomophonesValue[];  // "AvoidHomophones": DWORD, 0 or 1
extern const char AvoidSameTonesValue[];   // "AvoidSameTones": DWORD, 0 or 1
extern const char CommonCharsOnlyValue[];  // "CommonCharsOnly": DWORD, 0 any, 1 一级 only, 2 一级 and 二级
extern const char FavouredElementsValue[]; // "FavouredElements": DWORD, 0 off, else 金 1 木 2 水 4 火 8 土 16 added

// The longest AvoidChars that is stored and read; a longer one is malformed.
inline constexpr size_t MostAvoidedChars = 300;

// The stored choices. Malformed: a GenerationChar that is not one Hanzi, a DWORD out of its
// range or a value of another type, a string without a GBK form or an AvoidChars too long. A
// generation character with one-character names stands for none.
NameChoices ReadStoredNameChoices();

// Writes the nine values; false when one of them could not be written.
bool StoreNameChoices(const NameChoices& choices);
