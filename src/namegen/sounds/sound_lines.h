// The report's three lines on how a name sounds: its tones, the words it sounds like, and its
// given-name characters that a reader may read otherwise. GBK, each line ending in CRLF.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "namegen/sounds/syllable_sound.h"

// "声调：" each syllable's tone and, in brackets, the 平仄 pattern (tones 1 and 2 平, 3 and 4 仄);
// then "，三字同调" when a name of three or more syllables has one tone throughout.
std::string ToneLine(std::span<const SyllableSound> name);
// "谐音：" the words that sound in the name, each once, with （同音） or （近音）, 、 between; or 无.
std::string SoundsLikeLine(std::span<const SyllableSound> name);
// "多音：" each given-name character with more than one reading in common use, with its readings; or 无.
std::string PolyphoneLine(std::string_view given);

// The three lines for a name read as surname and given name (GBK).
std::string SoundLines(std::string_view surname, std::string_view given);
