// The generated simplified-to-traditional data from OpenCC's s2t dictionaries (all GBK).
#pragma once

#include <cstdint>

// Pairs of two-byte GBK characters: a simplified character, then its traditional form. Only
// characters whose form differs, ordered by the simplified character's bytes.
extern const char TraditionalCharacterPairs[];

// The phrases in groups by their first character, ordered by their bytes. A group is the first
// character, then for each phrase the characters after the first, separated by ","; a phrase
// whose traditional form is not its characters' forms is followed by "=" and that whole form.
// Each group ends with ";". Every character is two bytes.
extern const char TraditionalPhraseGroups[];

extern const int32_t TraditionalCharacterCount;
extern const int32_t TraditionalPhraseCount;
extern const int32_t TraditionalLongestPhrase;
