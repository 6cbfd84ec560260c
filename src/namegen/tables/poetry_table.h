// The lines of the four books of poetry that names may come from (generated: poetry_table.cpp).
#pragma once

#include <cstdint>

// One poem: its title as cited, its poet (empty for the 诗经 and the 楚辞, whose title is
// book·chapter·section·title), and its lines (GBK), each ended by '\n'.
struct Poem {
    const char* title;
    const char* poet;
    const char* lines;
};

struct PoetryBook {
    const Poem* poems;
    int32_t count;
    // For a book the source prints in traditional characters, its printed text: the same poems
    // and lines, each character at the same place (in bytes too). A null title or poet, or an
    // empty line, is one the source holds no text for: it is the simplified one converted by
    // phrases. Null for a book printed in simplified characters.
    const Poem* ownTraditional;
};

// In the order 诗经, 楚辞, 唐诗三百首, 宋词三百首.
inline constexpr int32_t PoetryBookCount = 4;
extern const PoetryBook PoetryBooks[PoetryBookCount];
