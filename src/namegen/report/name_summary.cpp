// The summary of a name from the strokes, the grids, the fortunes, the readings and the sound lines.
#include "namegen/report/name_summary.h"

#include "namegen/report/character_readings.h"
#include "namegen/report/level_word.h"
#include "namegen/report/name_grids.h"
#include "namegen/report/name_strokes.h"
#include "namegen/report/report_lines.h"
#include "namegen/sounds/name_syllables.h"
#include "namegen/sounds/sound_lines.h"
#include "runtime/text/gbk_walk.h"

namespace {

// Where needle starts in text at the start of a character, walked by characters: a GBK character's
// bytes can also stand across two others.
size_t FindAtCharacter(std::string_view text, std::string_view needle)
{
    for (size_t at = 0; at < text.size(); at = NextGbkCharacter(text.data(), at, text.size()))
        if (text.substr(at, needle.size()) == needle) return at;
    return std::string_view::npos;
}

}  // namespace

std::string LineValue(const std::string& line)
{
    constexpr std::string_view Colon = "：";
    const size_t colon = FindAtCharacter(line, Colon);
    const size_t from = colon == std::string::npos ? 0 : colon + Colon.size();
    size_t to = line.size();
    while (to > from && (line[to - 1] == '\r' || line[to - 1] == '\n')) --to;
    return line.substr(from, to - from);
}

NameSummary SummaryOf(const ReadName& name, const BirthMoment* birth)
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
    std::string elements;
    AppendGivenElementsLine(ReportContext{name, birth}, elements);
    summary.givenElements = LineValue(elements);
    constexpr std::string_view Supplied = "；补：";
    if (const size_t at = FindAtCharacter(summary.givenElements, Supplied); birth && at != std::string::npos) {
        summary.supplied = summary.givenElements.substr(at + Supplied.size());
        summary.givenElements.resize(at);
    }
    return summary;
}
