// Making a batch of names: the draws, the lines with or without readings, and no name twice.
#pragma once

#include <cstdint>

#include "namegen/name_recipe.h"
#include "runtime/owned_text.h"

struct BatchResult {
    OwnedText names;     // the lines, each ending in "\r\n"
    int32_t made = 0;    // lines in names
    bool ranOut = false;  // fewer new names were left than asked for: every one left was made
    bool noMemory = false;  // the batch's memory could not be had: nothing was made
};

// count names (at least 1) with the given surname, or drawn ones when surnameGiven is false.
// With noRepeats, listText is the list to leave out (may be null); a listed name counts with
// the blanks around it left off. With lastLineOpen the names start after a "\r\n". The memory
// for the batch at its longest is had once, before the first name: the batch never grows, and
// when that memory cannot be had nothing is made. The name tables must not be empty (an empty
// one is runtime error 1, as for a single draw).
BatchResult MakeNameBatch(int32_t count, const char* surname, bool surnameGiven, bool isMale,
                          const NameOptions& options, const char* listText, bool lastLineOpen = false);

// The longest line, in bytes with its "\r\n", that a name of the batch can take.
uint32_t LongestNameLine(const char* surname, bool surnameGiven, bool isMale, bool withReading);
