// The words' syllables read once, with a look-up by their sounds.
#include "namegen/sounds/sounding_words.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

constexpr uint32_t LongestWord = 4;

struct WordSyllables {
    const UnfortunateWord* word;
    SyllableSound syllables[LongestWord];
    uint32_t count;
};

// Up to four sounds of 11 bits in one key; a sound is never 0, so the length is in the key.
uint64_t SoundKey(const SyllableSound* syllables, uint32_t count)
{
    uint64_t key = 0;
    for (uint32_t i = 0; i < count; ++i) key = key << 11 | syllables[i].sound;
    return key;
}

bool TonesAgree(const WordSyllables& word, const SyllableSound* name)
{
    for (uint32_t i = 0; i < word.count; ++i)
        if (word.syllables[i].tone != 0 && word.syllables[i].tone != name[i].tone) return false;
    return true;
}

class WordIndex {
public:
    WordIndex() : opens_(uint32_t(SyllableSoundLimit) * SyllableSoundLimit / 64)
    {
        for (int32_t i = 0; i < UnfortunateWordCount; ++i) {
            WordSyllables& word = words_.emplace_back(WordSyllables{&UnfortunateWords[i], {}, 0});
            const std::string_view reading = UnfortunateWords[i].reading;
            for (size_t from = 0; from < reading.size() && word.count < LongestWord;) {
                size_t to = reading.find(' ', from);
                if (to == std::string_view::npos) to = reading.size();
                word.syllables[word.count++] = SoundOfSpelling(reading.substr(from, to - from));
                from = to + 1;
            }
        }
        for (uint32_t i = 0; i < words_.size(); ++i) {
            const WordSyllables& word = words_[i];
            byKey_.emplace(SoundKey(word.syllables, word.count), i);
            const uint32_t pair = PairOf(word.syllables[0], word.syllables[1]);
            opens_[pair / 64] |= 1ull << (pair % 64);
        }
    }

    // Calls each(word, tonesAgree) for every word sounding at name[0].
    template <class Each>
    void AtStart(const SyllableSound* name, uint32_t count, Each each) const
    {
        if (count < 2) return;
        const uint32_t pair = PairOf(name[0], name[1]);
        if (!(opens_[pair / 64] >> (pair % 64) & 1)) return;
        for (uint32_t length = 2; length <= std::min(count, LongestWord); ++length) {
            auto [from, to] = byKey_.equal_range(SoundKey(name, length));
            for (auto found = from; found != to; ++found) {
                const WordSyllables& word = words_[found->second];
                const bool agree = TonesAgree(word, name);
                if (agree || word.count > 2) each(word.word, agree);
            }
        }
    }

    std::vector<uint16_t> OpenedBy(const SyllableSound* tail, uint32_t count) const
    {
        std::vector<uint16_t> sounds;
        for (const WordSyllables& word : words_) {
            for (uint32_t split = 1; split < word.count && split <= count; ++split) {
                bool equal = true;
                for (uint32_t i = 0; i < split; ++i)
                    equal = equal && word.syllables[i].sound == tail[count - split + i].sound;
                const uint16_t next = word.syllables[split].sound;
                if (equal && std::find(sounds.begin(), sounds.end(), next) == sounds.end()) sounds.push_back(next);
            }
        }
        return sounds;
    }

private:
    static uint32_t PairOf(SyllableSound first, SyllableSound second)
    {
        return uint32_t(first.sound) * SyllableSoundLimit + second.sound;
    }

    std::vector<WordSyllables> words_;
    std::unordered_multimap<uint64_t, uint32_t> byKey_;
    std::vector<uint64_t> opens_;
};

const WordIndex& Index()
{
    static const WordIndex index;
    return index;
}

}  // namespace

std::vector<SoundingWord> WordsSoundingIn(std::span<const SyllableSound> name)
{
    std::vector<SoundingWord> found;
    const WordIndex& index = Index();
    for (uint32_t at = 0; at < name.size(); ++at) {
        index.AtStart(name.data() + at, static_cast<uint32_t>(name.size() - at),
                      [&](const UnfortunateWord* word, bool agree) { found.push_back({word, agree, at}); });
    }
    return found;
}

bool AnyWordSoundsIn(const SyllableSound* name, uint32_t count)
{
    const WordIndex& index = Index();
    bool any = false;
    for (uint32_t at = 0; at + 1 < count && !any; ++at)
        index.AtStart(name + at, count - at, [&](const UnfortunateWord*, bool) { any = true; });
    return any;
}

std::vector<uint16_t> SoundsOpenedBy(const SyllableSound* tail, uint32_t count) { return Index().OpenedBy(tail, count); }
