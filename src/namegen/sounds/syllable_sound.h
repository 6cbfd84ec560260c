// A syllable as the sound matching hears it: its letters without the tone, as a small number,
// and its tone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// tone: 0 the neutral tone (no mark), 1 阴平, 2 阳平, 3 上声, 4 去声. sound: 0 for no syllable
// (a character that is not a Hanzi, or one without a reading), else the same number for the same
// letters (ü kept apart from u), below SyllableSoundLimit.
struct SyllableSound {
    uint16_t sound = 0;
    uint8_t tone = 0;
};

// The Hanzi readings have 413; letters beyond the limit count as no syllable.
inline constexpr uint16_t SyllableSoundLimit = 512;

// A syllable spelled in lower-case Hanyu Pinyin with tone marks, GBK.
SyllableSound SoundOfSpelling(std::string_view gbk);
// The letters of a GBK spelling without its tone marks (ü as v), each with the byte it starts at.
struct PlainLetters {
    std::string letters;
    std::vector<uint32_t> starts;
};
PlainLetters PlainLettersOf(std::string_view gbk);
// Whether the letters are a syllable some Hanzi is read with, in some tone.
bool IsSyllableLetters(std::string_view letters);

// The syllable at a position of HanziSyllables.
SyllableSound SoundOfHanziSyllable(uint16_t position);
