// The characters that a book printed in simplified characters keeps as they are when it is shown
// in traditional ones: reviewed by hand, where the general form is another word than the book's.
#pragma once

#include <string_view>

#include "namegen/books/name_source.h"

// GBK characters; empty for a book that keeps none. book must not be CommonChars.
std::string_view CharsKeptInTraditional(NameSource book);
