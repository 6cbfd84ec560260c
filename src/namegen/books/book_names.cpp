// Building a book's candidate given names from its lines, once per book and gender.
#include "namegen/books/book_names.h"

#include "namegen/books/book_lines.h"
#include "namegen/names/given_name_fitness.h"
#include "namegen/readings/hanzi_readings.h"
#include "runtime/text/gbk_walk.h"

namespace {

// The two-byte characters of a verse in order, each with its place (its punctuation included;
// ASCII signs passed over).
template <typename Visit>
void ForEachChar(std::string_view verse, Visit visit)
{
    for (size_t at = 0; at < verse.size(); at = NextGbkCharacter(verse.data(), at, verse.size())) {
        if (GbkCharacterLength(verse.data(), at, verse.size()) == 2)
            visit(GbkCode(static_cast<unsigned char>(verse[at]), static_cast<unsigned char>(verse[at + 1])),
                  static_cast<uint16_t>(at));
    }
}

// A fit character's number and its place in a line.
struct Placed {
    uint16_t number;
    uint16_t at;
};

}  // namespace

BookNames::BookNames(const BookLines& lines, bool isMale) : lines_(lines)
{
    // Each fit character gets a dense number in the order of first sight, so that one bit per
    // ordered pair of numbers marks the pairs already found.
    constexpr uint16_t unseen = 0xFFFF, unfit = 0xFFFE;
    std::vector<uint16_t> number(65536, unseen);
    for (uint32_t line = 0; line < lines.count(); ++line) {
        ForEachChar(lines.Verse(line), [&](uint16_t code, uint16_t at) {
            if (number[code] != unseen) return;
            if (!IsFitForGivenName(code, isMale)) {
                number[code] = unfit;
                return;
            }
            number[code] = static_cast<uint16_t>(chars_.size());
            chars_.push_back({code, at, line});
        });
    }
    const size_t count = chars_.size();
    std::vector<bool> found(count * count);
    std::vector<Placed> inLine;
    for (uint32_t line = 0; line < lines.count(); ++line) {
        inLine.clear();
        ForEachChar(lines.Verse(line), [&](uint16_t code, uint16_t at) {
            if (number[code] != unfit) inLine.push_back({number[code], at});
        });
        for (size_t i = 0; i < inLine.size(); ++i) {
            for (size_t j = i + 1; j < inLine.size(); ++j) {
                const Placed first = inLine[i], second = inLine[j];
                if (first.number == second.number) continue;
                auto bit = static_cast<size_t>(first.number) * count + second.number;
                if (found[bit]) continue;
                found[bit] = true;
                pairs_.push_back({chars_[first.number].code, chars_[second.number].code, line, first.at, second.at});
            }
        }
    }
}

std::string_view BookNames::Citation(uint32_t line) const { return lines_.Citation(line); }

std::string_view BookNames::Verse(uint32_t line) const { return lines_.Verse(line); }

const BookNames& NamesOfBook(NameSource book, bool isMale)
{
    static std::unique_ptr<BookNames> built[NameSourceCount][2];
    std::unique_ptr<BookNames>& names = built[static_cast<uint8_t>(book)][isMale ? 1 : 0];
    if (!names) names = std::make_unique<BookNames>(LinesOfBook(book), isMale);
    return *names;
}
