// The summary of a name from the strokes, the grids, the fortunes, the readings and the sound lines.
#include "namegen/report/name_summary.h"

#include "namegen/report/character_readings.h"
#include "namegen/report/level_word.h"
#include "namegen/report/name_grids.h"
#include "namegen/report/name_strokes.h"
#include "namegen/sounds/name_syllables.h"
#include "namegen/sounds/sound_lines.h"

std::string LineValue(const std::string& line)
{
    constexpr std::string_view Colon = "：";
    const size_t colon = line.find(Colon);
    const size_t from = colon == std::string::npos ? 0 : colon + Colon.size();
    size_t to = line.size();
    while (to > from && (line[to - 1] == '\r' || line[to - 1] == '\n')) --to;
    return line.substr(from, to - from);
}

NameSummary SummaryOf(const ReadName& name)
{
    NameSummary summary;
    summary.reading = NameReading(name);
    const NameStrokes strokes = NameStrokesOf(name);
    std::vector<int32_t> surname, given;
    for (const NameCharacter& character : strokes.surname) surname.push_back(character.kangxi);
    for (const NameCharacter& character : strokes.given) given.push_back(character.kangxi);
    summary.kangxi = surname;
    summary.kangxi.insert(summary.kangxi.end(), given.begin(), given.end());
    const FiveGrids grids = FiveGridsOf(surname, given);
    summary.total = grids.total;
    summary.totalFortune = FortuneOf(grids.total);
    summary.elements = std::string(ElementOfGrid(grids.heaven)) + ElementOfGrid(grids.person) + ElementOfGrid(grids.earth);
    const std::vector<SyllableSound> syllables = NameSyllables(name.surname, name.given);
    summary.tones = LineValue(ToneLine(syllables));
    summary.soundsLike = LineValue(SoundsLikeLine(syllables));
    const std::string whole = name.whole();
    for (size_t at = 0; at + 1 < whole.size(); at += 2) {
        const StandardLevel level = StandardLevelOf(whole.c_str() + at);
        if (IsRarerLevel(level, summary.rarest)) summary.rarest = level;
    }
    return summary;
}
