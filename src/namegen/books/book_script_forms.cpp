// A book's pairs and characters in both scripts, sorted by the other script's text.
#include "namegen/books/book_script_forms.h"

#include <initializer_list>
#include <string_view>

#include "namegen/books/book_lines.h"
#include "namegen/books/book_names.h"

namespace {

// The characters at places of a verse, as one code of their bytes.
uint32_t CodeAt(std::string_view verse, std::initializer_list<uint16_t> places)
{
    uint32_t code = 0;
    for (uint16_t at : places)
        code = code << 16 | static_cast<unsigned char>(verse[at]) << 8 | static_cast<unsigned char>(verse[at + 1]);
    return code;
}

struct Kept {
    NameSource book;
    bool isMale;
    bool traditional;
    std::shared_ptr<const BookScriptForms> forms;
};

std::vector<Kept> kept;  // the latest use last

}  // namespace

BookScriptForms::BookScriptForms(NameSource book, bool isMale, bool traditional)
{
    const BookNames& names = NamesOfBook(book, isMale);
    const BookLines& shown = LinesOfBook(book, true);
    // A pair's or character's code as written, and at its places in the line as shown.
    auto add = [traditional](std::vector<std::pair<uint32_t, uint32_t>>& forms, uint32_t written, uint32_t inLine) {
        forms.emplace_back(traditional ? written : inLine, traditional ? inLine : written);
    };
    pairs_.reserve(names.pairs().size());
    for (const BookPair& p : names.pairs())
        add(pairs_, uint32_t(p.first) << 16 | p.second, CodeAt(shown.Verse(p.line), {p.firstAt, p.secondAt}));
    chars_.reserve(names.chars().size());
    for (const BookChar& c : names.chars()) add(chars_, c.code, CodeAt(shown.Verse(c.line), {c.at}));
    std::sort(pairs_.begin(), pairs_.end());
    std::sort(chars_.begin(), chars_.end());
}

std::shared_ptr<const BookScriptForms> BookFormsByOtherScript(NameSource book, bool isMale, bool traditional)
{
    for (auto at = kept.begin(); at != kept.end(); ++at)
        if (at->book == book && at->isMale == isMale && at->traditional == traditional) {
            std::rotate(at, at + 1, kept.end());
            return kept.back().forms;
        }
    if (kept.size() == 2) kept.erase(kept.begin());
    kept.push_back({book, isMale, traditional, std::make_shared<const BookScriptForms>(book, isMale, traditional)});
    return kept.back().forms;
}
