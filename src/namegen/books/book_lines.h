// The lines of one book of poetry, each laid out once with its citation before it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "namegen/books/name_source.h"
#include "namegen/tables/poetry_table.h"

class BookLines {
public:
    explicit BookLines(const PoetryBook& book);
    BookLines(const BookLines&) = delete;
    BookLines& operator=(const BookLines&) = delete;

    uint32_t count() const { return static_cast<uint32_t>(lines_.size()); }
    // "《title》poet" then the verse, GBK.
    std::string_view Citation(uint32_t line) const;
    std::string_view Verse(uint32_t line) const;
    // The poem the line belongs to, by its position in the book.
    uint32_t PoemOf(uint32_t line) const { return lines_[line].poem; }

private:
    struct Line {
        uint32_t start;         // of the citation in text_
        uint32_t sourceLength;  // 《title》poet
        uint32_t length;        // the whole citation
        uint32_t poem;
    };

    std::string text_;
    std::vector<Line> lines_;
};

// Laid out on the first call for a book, then kept. book must not be CommonChars.
const BookLines& LinesOfBook(NameSource book);
