// Compound surnames outside the built-in table that a person may type, reviewed by hand: a name
// that opens with one is read with it as its surname.
#pragma once

extern const char* const TypedCompoundSurnames[];  // GBK
extern const int TypedCompoundSurnameCount;
