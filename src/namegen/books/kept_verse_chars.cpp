// The reviewed characters and words each book keeps in traditional forms, with the reason on each line.
#include "namegen/books/kept_verse_chars.h"

#include <cstdint>

namespace {

struct KeptChars {
    NameSource book;
    const char* chars;
};

const KeptChars Kept[] = {
    // In the 楚辞 余 is the poet's "I" (余幼好此奇服兮, 皇览揆余初度兮), some 170 times, and 余
    // in the traditional texts too; 餘 (what is left) comes only in a phrase (有余 有餘).
    {NameSource::Chuci, "余"},
    // In the 唐诗 松 is the pine wherever it stands; the phrase 疏松 (loose, 疏鬆) is wrong for
    // 疏松影落空坛静 (sparse pines), a line the source's traditional text does not hold as it is.
    {NameSource::Tangshi, "疏松"},
};

}  // namespace

std::string_view CharsKeptInTraditional(NameSource book)
{
    for (const KeptChars& kept : Kept)
        if (kept.book == book) return kept.chars;
    return {};
}
