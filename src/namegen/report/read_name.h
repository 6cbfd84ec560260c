// A name as a person typed it, read into its surname and given name (GBK), or what stops it
// being read.
#pragma once

#include <string>
#include <string_view>

struct ReadName {
    std::string surname;  // one built-in surname, compound ones included, or the first character
    std::string given;    // one or two characters
    // Empty when the name was read; else the line saying what cannot be read (GBK, no CRLF).
    std::string problem;

    bool read() const { return problem.empty(); }
    std::string whole() const { return surname + given; }
};

// Reads typed (GBK): the blanks around it trimmed; the surname the longest built-in surname the
// name opens with, else its first character; the given name the rest. It cannot be read when it
// has fewer than 2 or more than 4 characters, a character that is no Hanzi of GBK, or a given name
// of more than two characters. A long text is judged by its first characters only.
ReadName ReadTypedName(std::string_view typed);
