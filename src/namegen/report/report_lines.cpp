// The report's lines. Labels end in a full-width colon; the parts of a line stand apart by "，".
#include "namegen/report/report_lines.h"

#include "namegen/calendar/pillar_chart.h"
#include "namegen/elements/character_element.h"
#include "namegen/facts/hanzi_facts.h"
#include "namegen/report/character_readings.h"
#include "namegen/report/level_word.h"
#include "namegen/report/name_grids.h"
#include "namegen/report/name_strokes.h"
#include "namegen/report/number_fortunes.h"

namespace {

constexpr char LineEnd[] = "\r\n";

std::vector<int32_t> Counts(const std::vector<NameCharacter>& characters)
{
    std::vector<int32_t> counts;
    for (const NameCharacter& character : characters) counts.push_back(character.kangxi);
    return counts;
}

FiveGrids GridsOf(const ReadName& name)
{
    const NameStrokes strokes = NameStrokesOf(name);
    return FiveGridsOf(Counts(strokes.surname), Counts(strokes.given));
}

std::string Number(int32_t value) { return std::to_string(value); }

struct NamedGrid {
    const char* label;
    int32_t value;
};

std::vector<NamedGrid> NamedGrids(const FiveGrids& grids)
{
    return {{"天格", grids.heaven}, {"人格", grids.person}, {"地格", grids.earth},
            {"外格", grids.outer},  {"总格", grids.total}};
}

void AppendCharacterLine(const NameCharacter& character, const std::string& reading, std::string& report)
{
    const char* typed = character.typed.c_str();
    report += character.typed + "：" + reading;
    report += "，简体 " + Number(TotalStrokesOf(typed)) + " 画";
    report += "，康熙 " + Number(character.kangxi) + " 画";
    if (character.traditional != character.typed) report += "（" + character.traditional + "）";
    report += "，";
    report += StandardLevelWord(StandardLevelOf(typed));
    report += InGb2312(typed) ? "，GB 2312 收录" : "，GB 2312 未收录";
    const std::string_view gloss = GlossOf(typed);
    report += "，";
    report += gloss.empty() ? std::string_view("（无英文释义）") : gloss;
    report += LineEnd;
}

}  // namespace

void AppendNameLine(const ReportContext& context, std::string& report)
{
    report += "姓名：" + context.name.whole() + LineEnd;
}

void AppendTraditionalLine(const ReportContext& context, std::string& report)
{
    const NameStrokes strokes = NameStrokesOf(context.name);
    report += "繁体：";
    for (const NameCharacter& character : strokes.surname) report += character.traditional;
    for (const NameCharacter& character : strokes.given) report += character.traditional;
    report += LineEnd;
}

void AppendReadingLine(const ReportContext& context, std::string& report)
{
    report += "拼音：" + NameReading(context.name) + LineEnd;
}

void AppendCharacterLines(const ReportContext& context, std::string& report)
{
    const NameStrokes strokes = NameStrokesOf(context.name);
    const std::vector<std::string> readings = CharacterReadings(context.name);
    size_t at = 0;
    for (const NameCharacter& character : strokes.surname) AppendCharacterLine(character, readings[at++], report);
    for (const NameCharacter& character : strokes.given) AppendCharacterLine(character, readings[at++], report);
}

void AppendGridLine(const ReportContext& context, std::string& report)
{
    report += "五格：";
    const char* separator = "";
    for (const NamedGrid& grid : NamedGrids(GridsOf(context.name))) {
        report += separator + std::string(grid.label) + " " + Number(grid.value);
        separator = "，";
    }
    report += LineEnd;
}

// A number above 81 shows the number the table is read at after it: 总格 85（5）吉.
void AppendFortuneLine(const ReportContext& context, std::string& report)
{
    report += "数理：";
    const char* separator = "";
    for (const NamedGrid& grid : NamedGrids(GridsOf(context.name))) {
        report += separator + std::string(grid.label) + " " + Number(grid.value);
        if (FortuneNumber(grid.value) != grid.value) report += "（" + Number(FortuneNumber(grid.value)) + "）";
        report += " ";
        report += FortuneWord(FortuneOf(grid.value));
        separator = "，";
    }
    report += LineEnd;
}

void AppendElementLine(const ReportContext& context, std::string& report)
{
    const FiveGrids grids = GridsOf(context.name);
    report += "三才：";
    report += ElementOfGrid(grids.heaven);
    report += ElementOfGrid(grids.person);
    report += ElementOfGrid(grids.earth);
    report += LineEnd;
}

// 浩 水（氵）: each character's element or 无, and the radical it comes from; an override names
// its basis and the radical it sets aside: 甲 木（天干，不依部首田）. With a birth: ；补： the
// elements of the name that the chart's plain count lacks.
void AppendGivenElementsLine(const ReportContext& context, std::string& report)
{
    report += "名字五行：";
    const std::string& given = context.name.given;
    uint8_t elements = 0;
    for (size_t at = 0; at + 1 < given.size(); at += 2) {
        const std::string character = given.substr(at, 2);
        // Of the character the name reads as: 堅 has 坚's element, as the batch's choice has it.
        const CharacterElement element = ElementOfCharacter(context.name.plainGiven.substr(at, 2));
        if (at > 0) report += "，";
        report += character + " " + (element.has ? ElementName(element.element) : "无");
        if (element.basis.empty()) report += "（" + element.radical + "）";
        else report += "（" + element.basis + "，不依部首" + element.radical + "）";
        if (element.has) elements |= ElementBit(element.element);
    }
    if (context.birth) report += "；补：" + SuppliedElements(elements, ChartOf(*context.birth).lackingPlain);
    report += LineEnd;
}

std::string SuppliedElements(uint8_t nameElements, uint8_t lacking)
{
    std::string text;
    for (uint8_t element = Metal; element <= Earth; ++element) {
        if (!(nameElements & lacking & ElementBit(Element(element)))) continue;
        if (!text.empty()) text += "、";
        text += ElementName(Element(element));
    }
    return text.empty() ? "无" : text;
}
