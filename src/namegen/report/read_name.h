// A name as a person typed it, read into its surname and given name (GBK), or what stops it
// being read.
#pragma once

#include <string>
#include <string_view>

#include "namegen/names/name_split.h"

struct ReadName {
    std::string surname;  // as written: a known surname, compound ones included, or the first character
    std::string given;    // as written: one or two characters
    // What the name reads as (PlainSurname, PlainGivenName): readings, strokes and sounds are of these.
    std::string plainSurname;
    std::string plainGiven;
    // What the given name's readings and sounds are spelled from (GivenNameReadAs): plainGiven,
    // or on a list line, the text that the line's reading was made from.
    std::string readGiven;
    // Empty when the name was read; else the line saying what cannot be read (GBK, no CRLF).
    std::string problem;

    bool read() const { return problem.empty(); }
    std::string whole() const { return surname + given; }
};

// Reads typed (GBK): the blanks around it trimmed, split after its surname (SurnameLength, with
// the reading of its list line when it comes from one). It cannot be read when it has fewer than
// 2 characters, a character that is no Hanzi of GBK, a given name of more than two characters, or,
// typed, more characters than the longest known surname and two. A long text is judged by its
// first characters only.
// verse: the citation of the book's line the name comes from, where it shows one (SurnameLength).
ReadName ReadTypedName(std::string_view typed, std::string_view lineReading = {}, NameFrom source = NameFrom::Typed,
                       std::string_view verse = {});
