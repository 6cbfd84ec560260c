// Laying out a book's lines with their citations, once per book and script.
#include "namegen/books/book_lines.h"

#include <cstring>
#include <memory>

#include "namegen/books/kept_verse_chars.h"
#include "namegen/traditional/traditional_forms.h"

BookLines::BookLines(const Poem* poems, int32_t count)
{
    for (int32_t index = 0; index < count; ++index) {
        const Poem& poem = poems[index];
        const std::string source = std::string("《") + poem.title + "》" + poem.poet;
        for (const char* at = poem.lines; *at;) {
            const char* end = std::strchr(at, '\n');
            Add(static_cast<uint32_t>(index), source, std::string_view(at, end));
            at = end + 1;
        }
    }
}

BookLines::BookLines(const Poem* poems, const Poem* own, int32_t count, std::string_view kept)
{
    const auto shown = [kept](const char* ownText, const char* simplified) {
        return ownText ? std::string(ownText) : TraditionalVerse(simplified, kept);
    };
    for (int32_t index = 0; index < count; ++index) {
        const Poem& poem = poems[index];
        const Poem& ownPoem = own[index];
        const std::string source = "《" + shown(ownPoem.title, poem.title) + "》" + shown(ownPoem.poet, poem.poet);
        for (const char *at = poem.lines, *ownAt = ownPoem.lines; *at;) {
            const char* end = std::strchr(at, '\n');
            const char* ownEnd = std::strchr(ownAt, '\n');
            const std::string_view verse(at, end), ownVerse(ownAt, ownEnd);
            Add(static_cast<uint32_t>(index), source,
                ownVerse.empty() ? TraditionalVerse(verse, kept) : std::string(ownVerse));
            at = end + 1;
            ownAt = ownEnd + 1;
        }
    }
}

void BookLines::Add(uint32_t poem, std::string_view source, std::string_view verse)
{
    auto start = static_cast<uint32_t>(text_.size());
    text_ += source;
    text_ += verse;
    lines_.push_back({start, static_cast<uint32_t>(source.size()), static_cast<uint32_t>(text_.size()) - start, poem});
}

BookLines::BookLines(const BookLines& simplified, std::string_view kept) : lines_(simplified.lines_)
{
    // Each line's source and verse keep their lengths: a GBK character converts to another of two
    // bytes, and the rest is copied.
    text_.reserve(simplified.text_.size());
    for (uint32_t line = 0; line < count(); ++line) {
        lines_[line].start = static_cast<uint32_t>(text_.size());
        text_ += TraditionalVerse(simplified.Citation(line), kept);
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

const BookLines& LinesOfBook(NameSource book, bool traditional)
{
    static std::unique_ptr<BookLines> laidOut[PoetryBookCount][2];
    const auto index = static_cast<int32_t>(book) - 1;
    const PoetryBook& printed = PoetryBooks[index];
    std::unique_ptr<BookLines>& lines = laidOut[index][traditional ? 1 : 0];
    if (lines) return *lines;
    if (!traditional)
        lines = std::make_unique<BookLines>(printed.poems, printed.count);
    else if (printed.ownTraditional)
        lines = std::make_unique<BookLines>(printed.poems, printed.ownTraditional, printed.count,
                                            CharsKeptInTraditional(book));
    else
        lines = std::make_unique<BookLines>(LinesOfBook(book), CharsKeptInTraditional(book));
    return *lines;
}
