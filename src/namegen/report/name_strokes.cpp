// The traditional forms come whole from the name-aware conversion (叶 as a surname 葉), then are
// taken character by character beside the typed ones.
#include "namegen/report/name_strokes.h"

#include "namegen/facts/hanzi_facts.h"
#include "namegen/traditional/traditional_forms.h"

namespace {

// Both texts are Hanzi of GBK, two bytes each; a conversion that changed the number of characters
// leaves each character as typed.
std::vector<NameCharacter> Characters(const std::string& typed, const std::string& traditional)
{
    std::vector<NameCharacter> characters;
    const bool aligned = traditional.size() == typed.size();
    for (size_t at = 0; at + 1 < typed.size(); at += 2) {
        NameCharacter character;
        character.typed = typed.substr(at, 2);
        character.traditional = aligned ? traditional.substr(at, 2) : character.typed;
        character.kangxi = KangxiStrokesOf(character.traditional.c_str());
        if (character.kangxi == 0) character.kangxi = KangxiStrokesOf(character.typed.c_str());
        characters.push_back(character);
    }
    return characters;
}

}  // namespace

NameStrokes NameStrokesOf(const ReadName& name)
{
    NameStrokes strokes;
    // Counted on the forms of the text the name reads as: 歐陽 as 欧阳 is, 欧阳 as 歐陽 is.
    strokes.surname = Characters(name.surname, TraditionalSurname(name.plainSurname));
    strokes.given = Characters(name.given, TraditionalGivenName(name.plainGiven));
    return strokes;
}
