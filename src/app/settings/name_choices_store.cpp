// Reading and writing the namer's choices, one registry value each.
#include "app/settings/name_choices_store.h"

#include <windows.h>

#include "app/settings/settings_key.h"
#include "namegen/readings/hanzi_readings.h"
#include "runtime/text/gbk_walk.h"

const char GenerationCharValue[] = "GenerationChar";
const char GenerationPlaceValue[] = "GenerationPlace";
const char GivenNameLengthValue[] = "GivenNameLength";
const char AvoidCharsValue[] = "AvoidChars";
const char TraditionalValue[] = "Traditional";
const char AvoidHomophonesValue[] = "AvoidHomophones";
const char AvoidSameTonesValue[] = "AvoidSameTones";
const char CommonCharsOnlyValue[] = "CommonCharsOnly";
const char FavouredElementsValue[] = "FavouredElements";

namespace {

bool IsOneHanzi(const std::string& text)
{
    return text.size() == 2 && GbkCharacterLength(text.data(), 0, 2) == 2
        && HanziSyllableAt(static_cast<unsigned char>(text[0]), static_cast<unsigned char>(text[1])) != NotHanzi;
}

// The stored DWORD when it is one of the values allowed, else fallback.
uint8_t StoredDword(const RegistryKey& key, const char* name, uint32_t lowest, uint32_t highest, uint8_t fallback)
{
    const std::optional<uint32_t> value = key.ReadDword(name);
    return value && *value >= lowest && *value <= highest ? static_cast<uint8_t>(*value) : fallback;
}

}  // namespace

NameChoices ReadStoredNameChoices()
{
    const RegistryKey key = OpenSettingsForReading();
    NameChoices choices;
    choices.generationPlace = StoredDword(key, GenerationPlaceValue, 1, 2, 1);
    choices.length = static_cast<GivenNameLength>(
        StoredDword(key, GivenNameLengthValue, 0, 2, static_cast<uint8_t>(GivenNameLength::Two)));
    choices.traditional = StoredDword(key, TraditionalValue, 0, 1, 0) == 1;
    choices.avoidHomophones = StoredDword(key, AvoidHomophonesValue, 0, 1, 0) == 1;
    choices.avoidSameTones = StoredDword(key, AvoidSameTonesValue, 0, 1, 0) == 1;
    choices.commonCharsOnly = StoredDword(key, CommonCharsOnlyValue, 0, 2, 0);
    choices.favouredElements = StoredDword(key, FavouredElementsValue, 0, 31, 0);
    if (std::optional<std::string> generation = key.ReadString(GenerationCharValue);
        generation && IsOneHanzi(*generation) && choices.length != GivenNameLength::One)
        choices.generationChar = *generation;
    if (std::optional<std::string> avoided = key.ReadString(AvoidCharsValue);
        avoided && CountGbkCharacters(avoided->data(), avoided->size()) <= MostAvoidedChars)
        choices.avoidChars = *avoided;
    return choices;
}

bool StoreNameChoices(const NameChoices& choices)
{
    const RegistryKey key = OpenSettingsForWriting();
    // Every value is written even when one fails: the others still hold.
    bool written = key.WriteString(GenerationCharValue, choices.generationChar);
    written &= key.WriteDword(GenerationPlaceValue, choices.generationPlace);
    written &= key.WriteDword(GivenNameLengthValue, static_cast<uint32_t>(choices.length));
    written &= key.WriteString(AvoidCharsValue, choices.avoidChars);
    written &= key.WriteDword(TraditionalValue, choices.traditional ? 1 : 0);
    written &= key.WriteDword(AvoidHomophonesValue, choices.avoidHomophones ? 1 : 0);
    written &= key.WriteDword(AvoidSameTonesValue, choices.avoidSameTones ? 1 : 0);
    written &= key.WriteDword(CommonCharsOnlyValue, choices.commonCharsOnly);
    written &= key.WriteDword(FavouredElementsValue, choices.favouredElements);
    return written;
}
