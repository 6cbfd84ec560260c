// The given names a book of poetry offers: its fit characters and its ordered pairs of them, each
// with a line that holds it, and the line's citation. Built on first use per book and gender.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "namegen/books/name_source.h"

// A character as its two GBK bytes, lead << 8 | trail, and a line of the book that holds it.
struct BookChar {
    uint16_t code;
    uint32_t line;
};

// Two different characters that stand in this order in one line, and that line.
struct BookPair {
    uint16_t first, second;
    uint32_t line;
};

class BookLines;

class BookNames {
public:
    BookNames(const BookLines& lines, bool isMale);
    BookNames(const BookNames&) = delete;
    BookNames& operator=(const BookNames&) = delete;

    // The book's characters fit for a given name of this gender, each once.
    std::span<const BookChar> chars() const { return chars_; }
    // Every distinct ordered pair of fit characters, each once, with one line holding it.
    std::span<const BookPair> pairs() const { return pairs_; }

    // "《source》verse" in GBK; for the 唐诗 and the 宋词 "《title》poet" then the verse.
    std::string_view Citation(uint32_t line) const;
    // The verse alone, GBK.
    std::string_view Verse(uint32_t line) const;

private:
    const BookLines& lines_;
    std::vector<BookChar> chars_;
    std::vector<BookPair> pairs_;
};

// Built on the first call for a book and gender, then kept (the program makes names on one
// thread). book must not be CommonChars.
const BookNames& NamesOfBook(NameSource book, bool isMale);
