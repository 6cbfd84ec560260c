// The syllables of a name as its reading reads it: the surname as surnames are read (单 shàn,
// 尉迟 yù chí), each given-name character as it is read in a given name (子 zǐ).
#pragma once

#include <string_view>
#include <vector>

#include "namegen/sounds/syllable_sound.h"

// One syllable for each character of the GBK text; a character that is not a Hanzi, or a Hanzi
// without a reading, gives an empty one.
std::vector<SyllableSound> SurnameSyllables(std::string_view surname);
std::vector<SyllableSound> GivenNameSyllables(std::string_view given);

// A given name's reading as one word (伟安 wěi'ān, as the list spells it) split into one
// syllable for each character of text (GBK), their own readings guiding the split (理南 lǐnán is
// lǐ nán, not lǐn án); empty ones when it does not split so.
std::vector<SyllableSound> SyllablesOfReading(std::string_view word, std::string_view text);

// The surname's syllables, then the given name's.
std::vector<SyllableSound> NameSyllables(std::string_view surname, std::string_view given);
