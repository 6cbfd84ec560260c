// A syllable as the sound matching hears it: its letters without the tone, as a small number,
// and its tone.
#pragma once

#include <cstdint>
#include <string_view>

// tone: 0 the neutral tone (no mark), 1 阴平, 2 阳平, 3 上声, 4 去声. sound: 0 for no syllable
// (a character that is not a Hanzi, or one without a reading), else the same number for the same
// letters (ü kept apart from u), below SyllableSoundLimit.
struct SyllableSound {
    uint16_t sound = 0;
    uint8_t tone = 0;
};

inline constexpr uint16_t SyllableSoundLimit = 2048;

// A syllable spelled in lower-case Hanyu Pinyin with tone marks, GBK.
SyllableSound SoundOfSpelling(std::string_view gbk);
// The syllable at a position of HanziSyllables.
SyllableSound SoundOfHanziSyllable(uint16_t position);
