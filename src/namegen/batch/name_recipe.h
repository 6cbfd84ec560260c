// What one batch of names is, as one plain value: the source, for whom, the surname, the
// namer's choices and the two options. The generator makes text from it and a draw source alone.
#pragma once

#include <cstdint>
#include <string>

#include "namegen/books/name_source.h"

enum class GivenNameLength : uint8_t { Mixed = 0, One = 1, Two = 2 };

// The family's own rules. Texts are GBK. Every member has an initializer, so that a designated
// initializer may leave any of them out.
struct NameChoices {
    std::string generationChar{};  // one character shared by a generation; empty for none
    uint8_t generationPlace = 1;  // 1 or 2: its place in the given name
    GivenNameLength length = GivenNameLength::Two;  // Mixed: each name's length drawn with even odds
    std::string avoidChars{};  // characters no given name may hold
    bool traditional = false;  // names and verses in traditional forms
    bool avoidHomophones = false;  // no name in which an unfortunate word sounds
    bool avoidSameTones = false;   // no name of three or more syllables on one tone
    uint8_t commonCharsOnly = 0;   // given-name characters of the standard table: 0 any, 1 一级, 2 一级 and 二级
    // ElementBit of each element a given name should bring (金 1 木 2 水 4 火 8 土 16): a name is
    // kept when one of its given-name characters, the generation character too, has one; 0 off.
    uint8_t favouredElements = 0;
};

// The two options of a press of the generate button; both off by default.
struct NameOptions {
    bool withReading = false;  // each line: the name, a tab, its reading
    bool noRepeats = false;    // only names not in the list yet, none twice
};

struct NameRecipe {
    NameSource source = NameSource::CommonChars;
    bool isMale = true;
    std::string surname{};  // GBK as typed; empty: each name's surname is drawn
    NameChoices choices{};
    NameOptions options{};
};
