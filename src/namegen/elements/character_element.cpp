// The element of one character: the traditional form, its radical, the reviewed table and the
// overrides; and the same for every GBK cell at once, for the batch's filter.
#include "namegen/elements/character_element.h"

#include <array>
#include <cstring>

#include "namegen/elements/element_overrides.h"
#include "namegen/elements/element_radicals.h"
#include "namegen/facts/hanzi_facts.h"
#include "namegen/facts/hanzi_radical.h"
#include "namegen/readings/hanzi_readings.h"
#include "namegen/traditional/traditional_forms.h"
#include "runtime/text/gbk_walk.h"

namespace {

const ElementRadical* RadicalEntry(int32_t radical)
{
    for (int32_t i = 0; i < ElementRadicalCount; ++i)
        if (ElementRadicals[i].radical == radical) return &ElementRadicals[i];
    return nullptr;
}

const ElementOverride* OverrideEntry(const char* gbkChar)
{
    for (int32_t i = 0; i < ElementOverrideCount; ++i)
        if (std::memcmp(ElementOverrides[i].character, gbkChar, 2) == 0) return &ElementOverrides[i];
    return nullptr;
}

constexpr int32_t CellCount = GbkLeadCount * GbkTrailCount;

std::array<uint8_t, CellCount> AllElementBits()
{
    std::array<uint8_t, CellCount> bits{};
    for (int32_t lead = 0x81; lead <= 0xFE; ++lead) {
        for (int32_t trail = 0x40; trail <= 0xFE; ++trail) {
            const char character[3] = {char(lead), char(trail), 0};
            if (!IsGbkHanzi(character)) continue;
            const CharacterElement element = ElementOfCharacter(std::string_view(character, 2));
            if (element.has) bits[(lead - 0x81) * GbkTrailCount + (trail - 0x40)] = ElementBit(element.element);
        }
    }
    return bits;
}

}  // namespace

CharacterElement ElementOfCharacter(std::string_view gbkCharacter)
{
    CharacterElement result;
    if (gbkCharacter.size() != 2) return result;
    const std::string typed(gbkCharacter);
    if (!IsGbkHanzi(typed.c_str())) return result;
    std::string traditional = TraditionalGivenName(typed);
    if (traditional.size() != 2 || !IsGbkHanzi(traditional.c_str())) traditional = typed;
    const HanziRadical own = RadicalOf(typed.c_str());
    HanziRadical radical = RadicalOf(traditional.c_str());
    if (radical.number == 0) radical = own;
    result.radical = std::string(own.number == radical.number ? own.written : radical.written);
    if (const ElementOverride* entry = OverrideEntry(traditional.c_str())) {
        result.has = true;
        result.element = entry->element;
        result.basis = entry->basis;
        return result;
    }
    if (const ElementRadical* entry = RadicalEntry(radical.number)) {
        result.has = true;
        result.element = entry->element;
    }
    return result;
}

uint8_t ElementBitsOf(const char* gbkChar)
{
    static const std::array<uint8_t, CellCount> bits = AllElementBits();
    const auto lead = static_cast<unsigned char>(gbkChar[0]);
    if (lead < 0x81 || lead > 0xFE) return 0;
    const auto trail = static_cast<unsigned char>(gbkChar[1]);
    if (trail < 0x40 || trail > 0xFE) return 0;
    return bits[(lead - 0x81) * GbkTrailCount + (trail - 0x40)];
}

uint8_t ElementBitsOfText(std::string_view gbk)
{
    uint8_t bits = 0;
    for (size_t at = 0; at < gbk.size(); at = NextGbkCharacter(gbk.data(), at, gbk.size()))
        if (GbkCharacterLength(gbk.data(), at, gbk.size()) == 2) bits |= ElementBitsOf(gbk.data() + at);
    return bits;
}
