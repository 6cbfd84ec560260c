// The characters and words that a book keeps as they are where its simplified text is shown in
// traditional characters: reviewed by hand, where the general form is another word than the book's.
#pragma once

#include <string_view>

#include "namegen/books/name_source.h"

// The kept of TraditionalVerse: GBK characters and words, separated by commas; empty for a book
// that keeps none. book must not be CommonChars.
std::string_view CharsKeptInTraditional(NameSource book);
