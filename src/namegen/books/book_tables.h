// A book's given names resolved for batches: its fit characters and its pairs, each entry with
// the citation of its line ("\t《source》verse") ready to copy.
#pragma once

#include <memory>

#include <string_view>

#include "namegen/books/name_source.h"
#include "namegen/books/packed_pairs.h"
#include "namegen/names/resolved_table.h"

// Shared: a batch keeps its tables however many others are resolved meanwhile.
struct BookTables {
    std::shared_ptr<const ResolvedTable> chars;
    std::shared_ptr<const ResolvedTable> pairs;
    std::shared_ptr<const PackedPairs> packedPairs;  // pairs packed; null when they do not pack
    std::string_view citations;  // the text the entries' verses stand in, each followed by "\r\n"; kept
};

// Resolved on first use for a book, gender and way of showing, then kept (the pairs of the two
// latest such uses only: a book's pairs number in the ten thousands, 8 MB resolved and packed).
// givenForm shows the names' characters, verseForm the citations; null shows them as the book
// prints them. book must not be CommonChars.
BookTables ResolvedBookTables(NameSource book, bool isMale, ShownForm givenForm, ShownForm verseForm);
