// The checks of the choices dialog's fields, and the messages of a refusal.
#include "app/choices/name_choices_check.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/settings/name_choices_store.h"
#include "namegen/names/common_char_levels.h"
#include "namegen/readings/hanzi_readings.h"
#include "runtime/text/gbk_walk.h"
#include "runtime/text/utf16.h"

namespace {

std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < text.size();) {
        const size_t length = GbkCharacterLength(text.data(), at, text.size());
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

bool IsBlank(std::string_view character)
{
    return character == " " || character == "\t" || character == "\r" || character == "\n" || character == "　";
}

bool IsSeparator(std::string_view character)
{
    return character == "," || character == ";" || character == "，" || character == "、" || character == "；";
}

bool IsHanzi(std::string_view character)
{
    return character.size() == 2 && HanziSyllableAt(static_cast<unsigned char>(character[0]),
                                                    static_cast<unsigned char>(character[1])) != NotHanzi;
}

ChoicesCheck Refusal(ChoicesField field, std::string message) { return {std::nullopt, std::move(message), field}; }

}  // namespace

ChoicesCheck CheckChoices(const ChoicesEntry& entry, const ChoicesLeaveAsk& leaves)
{
    const bool generationCounts = entry.length != GivenNameLength::One;
    if (generationCounts && entry.generationChar.unmapped)
        return Refusal(ChoicesField::GenerationChar,
                       "字辈中的字符 " + CodePointLabelGbk(entry.generationChar.unmapped) + " 不在 GBK 字符集中，请换一个字。");
    if (entry.avoidChars.unmapped)
        return Refusal(ChoicesField::AvoidChars,
                       "避讳字中的字符 " + CodePointLabelGbk(entry.avoidChars.unmapped) + " 不在 GBK 字符集中，请删去它。");

    NameChoices choices;
    choices.generationPlace = entry.generationPlace;
    choices.length = entry.length;
    choices.traditional = entry.traditional;
    choices.avoidHomophones = entry.avoidHomophones;
    choices.avoidSameTones = entry.avoidSameTones;
    choices.commonCharsOnly = entry.commonCharsOnly;
    choices.favouredElements = entry.favouredElements;

    if (generationCounts) {
        std::vector<std::string_view> typed = Characters(entry.generationChar.gbk);
        std::erase_if(typed, IsBlank);
        if (typed.size() > 1) return Refusal(ChoicesField::GenerationChar, "字辈只能是一个字。");
        if (typed.size() == 1 && !IsHanzi(typed[0]))
            return Refusal(ChoicesField::GenerationChar, "字辈须是一个汉字。");
        if (typed.size() == 1) choices.generationChar = typed[0];
    }

    std::vector<std::string_view> avoided;
    for (std::string_view character : Characters(entry.avoidChars.gbk)) {
        if (IsBlank(character) || IsSeparator(character)) continue;
        if (std::find(avoided.begin(), avoided.end(), character) == avoided.end()) avoided.push_back(character);
    }
    if (avoided.size() > MostAvoidedChars)
        return Refusal(ChoicesField::AvoidChars, "避讳字最多 " + std::to_string(MostAvoidedChars) + " 个，现在有 " +
                                                     std::to_string(avoided.size()) + " 个。");
    for (std::string_view character : avoided) choices.avoidChars += character;

    if (!choices.generationChar.empty() &&
        std::find(avoided.begin(), avoided.end(), choices.generationChar) != avoided.end())
        return Refusal(ChoicesField::GenerationChar, "字辈“" + choices.generationChar + "”也在避讳字中。");
    if (!choices.generationChar.empty() && !AllWithinLevels(choices.generationChar, choices.commonCharsOnly))
        return Refusal(ChoicesField::GenerationChar, "字辈“" + choices.generationChar + "”不在所选的常用字之内。");
    const ChoicesLeave left = leaves(choices);
    if (left == ChoicesLeave::NoCharacter && choices.favouredElements)
        return Refusal(ChoicesField::AvoidChars, "避讳字、常用字和偏重五行的限制合起来太多：名字中已没有可用的字。");
    if (left == ChoicesLeave::NoCharacter && choices.commonCharsOnly)
        return Refusal(ChoicesField::AvoidChars, "避讳字和常用字的限制合起来太多：名字中已没有可用的字。");
    if (left == ChoicesLeave::NoCharacter)
        return Refusal(ChoicesField::AvoidChars, "避讳的字太多：名字中已没有可用的字。");
    if (left == ChoicesLeave::NoName && choices.favouredElements)
        return Refusal(ChoicesField::Filters, "这些筛选条件和偏重的五行排除了所有的姓名，请少选一些。");
    if (left == ChoicesLeave::NoName)
        return Refusal(ChoicesField::Filters, "这些筛选条件排除了所有的姓名，请少选一些。");
    return {choices, {}, ChoicesField::None};
}
