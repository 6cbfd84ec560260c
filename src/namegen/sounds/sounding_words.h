// Which unfortunate words sound in a name. A word sounds when its syllables, without tones,
// equal adjacent syllables of the name; its tones agree when each of its tones equals the
// name's there, a neutral tone agreeing with any. A word of two syllables sounds only when its
// tones agree too: without them two syllables stand in too many ordinary names (建宇 would be
// 监狱, 雨楠 遇难, 文怡 瘟疫).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "namegen/sounds/syllable_sound.h"
#include "namegen/sounds/unfortunate_words.h"

struct SoundingWord {
    const UnfortunateWord* word;
    bool tonesAgree;
    uint32_t at;  // the name's syllable where it starts
};

// The words that sound in the name, by where they start, then the shorter first.
std::vector<SoundingWord> WordsSoundingIn(std::span<const SyllableSound> name);

// Whether any word sounds in the name: a bit for each pair of sounds that opens a word turns
// most names away before any look-up.
bool AnyWordSoundsIn(const SyllableSound* name, uint32_t count);


// The sounds that follow, in some word, syllables equal to the last ones of tail (without tones):
// a name whose given name opens with none of them has no word across surname and given name.
std::vector<uint16_t> SoundsOpenedBy(const SyllableSound* tail, uint32_t count);
