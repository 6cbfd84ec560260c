// Resolving a book's characters and pairs, with their citations, and keeping the latest ones.
#include "namegen/books/book_tables.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "namegen/books/book_lines.h"
#include "namegen/books/book_names.h"

namespace {

std::string GbkOf(uint16_t code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

// The citations of a book's lines, each after a tab and before "\r\n", in one text: each starts
// on a multiple of VerseStep and has at least VerseStep - 1 bytes after its line end, so that it
// is copied in whole steps, with its line end or without.
struct Citations {
    Citations(NameSource book, bool traditional) : book(book), traditional(traditional)
    {
        const BookLines& lines = LinesOfBook(book, traditional);
        std::vector<std::pair<size_t, size_t>> spans;
        for (uint32_t line = 0; line < lines.count(); ++line) {
            const std::string_view citation = lines.Citation(line);
            const size_t start = text.size();
            text += '\t';
            text += citation;
            spans.emplace_back(start, text.size() - start);
            text += "\r\n";
            text.resize((text.size() + VerseStep - 1) / VerseStep * VerseStep + VerseStep, '\0');
        }
        for (const auto& [start, length] : spans) views.emplace_back(text.data() + start, length);
    }

    NameSource book;
    bool traditional;
    std::string text;  // never changed once made: the views point into it
    std::vector<std::string_view> views;
};

struct Resolved {
    NameSource book;
    bool isMale;
    bool traditional;
    std::shared_ptr<const ResolvedTable> table;
    std::shared_ptr<const PackedPairs> packed;

    bool Is(NameSource b, bool male, bool inTraditional) const
    {
        return book == b && isMale == male && traditional == inTraditional;
    }
};

std::vector<std::unique_ptr<Citations>> citations;  // a few hundred KB a book and script
std::vector<Resolved> chars;
std::vector<Resolved> pairs;  // the latest use last

Citations& CitationsOf(NameSource book, bool traditional)
{
    for (const auto& kept : citations)
        if (kept->book == book && kept->traditional == traditional) return *kept;
    return *citations.emplace_back(std::make_unique<Citations>(book, traditional));
}

// The characters at places of a line in traditional forms; empty (shown as written) otherwise.
std::string ShownAt(const BookLines* traditional, uint32_t line, std::initializer_list<uint16_t> places)
{
    std::string shown;
    if (!traditional) return shown;
    const std::string_view verse = traditional->Verse(line);
    for (uint16_t at : places) shown += verse.substr(at, 2);
    return shown;
}

}  // namespace

BookTables ResolvedBookTables(NameSource book, bool isMale, bool traditional)
{
    const BookNames& names = NamesOfBook(book, isMale);
    Citations& cited = CitationsOf(book, traditional);
    const BookLines* shownLines = traditional ? &LinesOfBook(book, true) : nullptr;

    std::shared_ptr<const ResolvedTable> charTable;
    for (const Resolved& kept : chars)
        if (kept.Is(book, isMale, traditional)) charTable = kept.table;
    if (!charTable) {
        std::vector<VerseEntry> entries;
        entries.reserve(names.chars().size());
        for (const BookChar& c : names.chars())
            entries.push_back({GbkOf(c.code), ShownAt(shownLines, c.line, {c.at}), cited.views[c.line]});
        chars.push_back({book, isMale, traditional, std::make_shared<const ResolvedTable>(entries), nullptr});
        charTable = chars.back().table;
    }

    auto latest = pairs.end();
    for (auto kept = pairs.begin(); kept != pairs.end(); ++kept)
        if (kept->Is(book, isMale, traditional)) latest = kept;
    if (latest == pairs.end()) {
        std::vector<VerseEntry> entries;
        entries.reserve(names.pairs().size());
        for (const BookPair& p : names.pairs())
            entries.push_back({GbkOf(p.first) + GbkOf(p.second), ShownAt(shownLines, p.line, {p.firstAt, p.secondAt}),
                               cited.views[p.line]});
        if (pairs.size() == 2) pairs.erase(pairs.begin());
        auto table = std::make_shared<const ResolvedTable>(entries);
        std::shared_ptr<const PackedPairs> packed = PackedPairs::Pack(*table, cited.text);
        pairs.push_back({book, isMale, traditional, std::move(table), std::move(packed)});
    } else if (latest != pairs.end() - 1) {
        std::swap(*latest, pairs.back());
    }
    return {charTable, pairs.back().table, pairs.back().packed, cited.text};
}
