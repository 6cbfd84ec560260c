// Composing one full name: a surname and two given-name characters drawn from the name tables.
#pragma once

#include <cstdint>

#include "runtime/array.h"
#include "runtime/owned_text.h"

// The entry at a drawn position of table, in place: the table keeps it. Drawing from an empty
// table is runtime error 1, which ends the program.
const char* DrawTableEntry(ArrayValue table);

// The three parts of a full name. Drawn parts point into the tables; a given surname is the
// caller's own text.
struct NameParts {
    const char* surname;
    const char* firstGiven;
    const char* secondGiven;
};

// Draws in this order: the surname from Surnames (only when none is given), then two characters,
// independently, from MaleGivenChars or FemaleGivenChars.
NameParts DrawNameParts(const char* surname, bool surnameGiven, bool isMale);

// A new text: surname, first given-name character, second one. surname is the caller's variable:
// without surnameGiven it receives a copy of a freshly drawn surname (what it held is released);
// with it, it is only read. Without isMaleGiven the name is male.
OwnedText GenerateName(OwnedText& surname, bool surnameGiven, bool isMale = true, bool isMaleGiven = false);

// The most bytes one name's line of a batch can take, line break included: the given surname
// (surnameLength bytes; 0 when none is given) or the longest built-in surname, then two given-
// name characters and "\r\n".
uint32_t LongestNameLine(int32_t surnameLength);
