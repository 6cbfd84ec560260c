// The words a child would be teased with when the name sounds like one: a reviewed list of
// its own, each word with its reading and its kind.
#pragma once

#include <cstdint>

enum class SoundKind : uint8_t {
    BodyAndExcretion,
    IllnessAndDeath,
    InsultsAndCurses,
    Sex,
    AnimalInsults,
    CrimeAndMisfortune,
    NameJokes,
};

struct UnfortunateWord {
    const char* word;     // GBK, two to four Hanzi
    const char* reading;  // GBK, one syllable a character, tone-marked, blanks between; no mark is the neutral tone
    SoundKind kind;
};

extern const UnfortunateWord UnfortunateWords[];
extern const int32_t UnfortunateWordCount;
