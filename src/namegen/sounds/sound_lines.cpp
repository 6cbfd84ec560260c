// Writing the sound lines from the name's syllables and the tables.
#include "namegen/sounds/sound_lines.h"

#include <algorithm>
#include <vector>

#include "namegen/readings/polyphones.h"
#include "namegen/sounds/name_syllables.h"
#include "namegen/sounds/sounding_words.h"
#include "runtime/text/gbk_walk.h"

namespace {

constexpr const char* ToneNames[] = {"轻声", "阴平", "阳平", "上声", "去声"};
constexpr const char* LevelOrOblique[] = {"轻", "平", "平", "仄", "仄"};

}  // namespace

std::string ToneLine(std::span<const SyllableSound> name)
{
    std::string line = "声调：";
    std::string pattern;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i) line += ' ';
        line += ToneNames[name[i].tone];
        pattern += LevelOrOblique[name[i].tone];
    }
    line += "（" + pattern + "）";
    const bool oneTone = std::all_of(name.begin(), name.end(), [&](const SyllableSound& s) {
        return s.tone == name[0].tone;
    });
    if (name.size() >= 3 && oneTone && name[0].tone != 0) line += "，三字同调";
    return line + "\r\n";
}

std::string SoundsLikeLine(std::span<const SyllableSound> name)
{
    std::string line = "谐音：";
    std::vector<const UnfortunateWord*> shown;
    for (const SoundingWord& found : WordsSoundingIn(name)) {
        if (std::find(shown.begin(), shown.end(), found.word) != shown.end()) continue;
        if (!shown.empty()) line += "、";
        shown.push_back(found.word);
        line += found.word->word;
        line += found.tonesAgree ? "（同音）" : "（近音）";
    }
    if (shown.empty()) line += "无";
    return line + "\r\n";
}

std::string PolyphoneLine(std::string_view given)
{
    std::string line = "多音：";
    std::vector<std::string_view> shown;
    for (size_t at = 0; at < given.size(); at = NextGbkCharacter(given.data(), at, given.size())) {
        const std::string_view character = given.substr(at, GbkCharacterLength(given.data(), at, given.size()));
        const char* readings = CommonReadingsOf(character);
        if (!readings || std::find(shown.begin(), shown.end(), character) != shown.end()) continue;
        if (!shown.empty()) line += "、";
        shown.push_back(character);
        line += character;
        line += ' ';
        line += readings;
    }
    if (shown.empty()) line += "无";
    return line + "\r\n";
}

std::string SoundLines(std::string_view surname, std::string_view given)
{
    const std::vector<SyllableSound> name = NameSyllables(surname, given);
    return ToneLine(name) + SoundsLikeLine(name) + PolyphoneLine(given);
}
