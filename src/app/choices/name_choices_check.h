// Whether what the choices dialog holds can stand: the choices to store, or why not. A pure
// function of the fields' texts, as the text boundary read them, and of the generator's answer.
#pragma once

#include <optional>
#include <string>

#include "app/form/choices_leave.h"
#include "namegen/batch/name_recipe.h"

// A field's text: its GBK form, or the first character that has none.
struct TypedText {
    std::string gbk;
    char32_t unmapped = 0;  // 0 when the text has a GBK form
};

// What the dialog's fields hold when 确定 is pressed.
struct ChoicesEntry {
    TypedText generationChar;
    uint8_t generationPlace = 1;
    GivenNameLength length = GivenNameLength::Two;
    TypedText avoidChars;
    bool traditional = false;
    bool avoidHomophones = false;
    bool avoidSameTones = false;
    uint8_t commonCharsOnly = 0;
    uint8_t favouredElements = 0;  // chosen in the 生辰八字 dialog: kept as it is, and weighed with the rest
};


// The field a refusal is about, to be put right.
enum class ChoicesField { None, GenerationChar, AvoidChars, Filters };

struct ChoicesCheck {
    std::optional<NameChoices> choices;  // what to store, when the entry can stand
    std::string message;                 // else why it cannot (GBK)
    ChoicesField field = ChoicesField::None;
};

// Blanks around the generation character are no part of it. The avoided characters are kept
// once each, in the order typed, without blanks and the separators , ， 、 ; ；. With
// one-character names the generation field counts for nothing (the dialog disables it) and no
// generation character is stored. Refused: a character without a GBK form in either field;
// more than one character, or one that is not a Hanzi, as the generation character; more than
// MostAvoidedChars avoided characters; a generation character that is also avoided, or outside
// the common levels chosen; choices that leave no character for a place, or no name at all.
ChoicesCheck CheckChoices(const ChoicesEntry& entry, const ChoicesLeaveAsk& leaves);
