// Composing one full name: a surname and two given-name characters drawn from the name tables.
#pragma once

#include "runtime/memory/array.h"
#include "runtime/text/owned_text.h"

// The entry at a drawn position of table, in place: the table keeps it. Drawing from an empty
// table is runtime error 1, which ends the program.
const char* DrawTableEntry(ArrayValue table);

// A drawn full name: its surname and its two given-name characters. Drawn texts point into the
// tables; a given surname is the caller's own text.
struct DrawnName {
    const char* surname;
    const char* firstGiven;
    const char* secondGiven;
};

// Draws in this order: the surname from Surnames (only when none is given), then two characters,
// independently, from MaleGivenChars or FemaleGivenChars.
DrawnName DrawName(const char* surname, bool surnameGiven, bool isMale);

// A new text: surname, first given-name character, second one. surname is the caller's variable:
// without surnameGiven it receives a copy of a freshly drawn surname (what it held is released);
// with it, it is only read. Without isMaleGiven the name is male.
OwnedText GenerateName(OwnedText& surname, bool surnameGiven, bool isMale = true, bool isMaleGiven = false);
