// The radical of one Hanzi, read from the generated cells.
#include "namegen/facts/hanzi_radical.h"

#include "namegen/facts/hanzi_radical_cells.h"

HanziRadical RadicalOf(const char* gbkChar)
{
    if (!gbkChar) return {};
    const auto lead = static_cast<unsigned char>(gbkChar[0]);
    if (lead < 0x81 || lead > 0xFE) return {};
    const auto trail = static_cast<unsigned char>(gbkChar[1]);
    if (trail < 0x40 || trail > 0xFE || trail == 0x7F) return {};
    const HanziRadicalCell& cell = HanziRadicalCells[(lead - 0x81) * GbkTrailCount + (trail - 0x40)];
    if (cell.radical == 0 || cell.radical > RadicalCount) return {};
    const RadicalForms& forms = RadicalFormsOf[cell.radical];
    return {cell.radical, cell.variant ? forms.variant : forms.full};
}

std::string_view RadicalCharacter(int32_t number)
{
    if (number < 1 || number > RadicalCount) return {};
    return RadicalFormsOf[number].full;
}
