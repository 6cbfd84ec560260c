// The lines of one book of poetry, each laid out once with its citation before it, in simplified
// characters or in traditional ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "namegen/books/name_source.h"
#include "namegen/tables/poetry_table.h"

class BookLines {
public:
    // The poems as given.
    BookLines(const Poem* poems, int32_t count);
    // The lines of simplified with each citation converted to traditional forms by phrases, what
    // kept holds staying as it is (TraditionalVerse). Every character keeps its place.
    BookLines(const BookLines& simplified, std::string_view kept);
    // The poems in the source's traditional text (own, poem for poem and line for line), with
    // what it leaves null or empty converted from the simplified poems as above.
    BookLines(const Poem* poems, const Poem* own, int32_t count, std::string_view kept);
    BookLines(const BookLines&) = delete;
    BookLines& operator=(const BookLines&) = delete;

    uint32_t count() const { return static_cast<uint32_t>(lines_.size()); }
    // "《title》poet" then the verse, GBK.
    std::string_view Citation(uint32_t line) const;
    std::string_view Verse(uint32_t line) const;
    // The poem the line belongs to, by its position in the book.
    uint32_t PoemOf(uint32_t line) const { return lines_[line].poem; }

private:
    void Add(uint32_t poem, std::string_view source, std::string_view verse);

    struct Line {
        uint32_t start;         // of the citation in text_
        uint32_t sourceLength;  // 《title》poet
        uint32_t length;        // the whole citation
        uint32_t poem;
    };

    std::string text_;
    std::vector<Line> lines_;
};

// Laid out on the first call for a book and script, then kept. book must not be CommonChars.
// Traditional: the source's own text for a book it prints in traditional characters, where it
// has one, else the simplified lines converted (CharsKeptInTraditional kept). Line for line,
// and character for character at the same places, the two scripts hold the same lines.
const BookLines& LinesOfBook(NameSource book, bool traditional = false);
