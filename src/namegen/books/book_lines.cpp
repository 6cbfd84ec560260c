// Laying out a book's lines with their citations, once per book.
#include "namegen/books/book_lines.h"

#include <cstring>
#include <memory>

BookLines::BookLines(const PoetryBook& book)
{
    for (int32_t index = 0; index < book.count; ++index) {
        const Poem& poem = book.poems[index];
        const std::string source = std::string("《") + poem.title + "》" + poem.poet;
        for (const char* at = poem.lines; *at;) {
            const char* end = std::strchr(at, '\n');
            auto start = static_cast<uint32_t>(text_.size());
            text_ += source;
            text_.append(at, end);
            lines_.push_back({start, static_cast<uint32_t>(source.size()),
                              static_cast<uint32_t>(text_.size()) - start, static_cast<uint32_t>(index)});
            at = end + 1;
        }
    }
}

std::string_view BookLines::Citation(uint32_t line) const
{
    const Line& at = lines_[line];
    return std::string_view(text_).substr(at.start, at.length);
}

std::string_view BookLines::Verse(uint32_t line) const
{
    const Line& at = lines_[line];
    return std::string_view(text_).substr(at.start + at.sourceLength, at.length - at.sourceLength);
}

const BookLines& LinesOfBook(NameSource book)
{
    static std::unique_ptr<BookLines> laidOut[PoetryBookCount];
    auto index = static_cast<int32_t>(book) - 1;
    if (!laidOut[index]) laidOut[index] = std::make_unique<BookLines>(PoetryBooks[index]);
    return *laidOut[index];
}
