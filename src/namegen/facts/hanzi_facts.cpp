// The facts of one Hanzi, read from the generated cells and the reviewed overrides.
#include "namegen/facts/hanzi_facts.h"

#include <cstring>

#include "namegen/facts/hanzi_fact_cells.h"
#include "namegen/facts/kangxi_stroke_overrides.h"

namespace {

// The cell of a GBK character, or null when gbkChar starts no two-byte character.
const HanziFactCell* CellOf(const char* gbkChar, int32_t* position = nullptr)
{
    if (!gbkChar) return nullptr;
    const auto lead = static_cast<unsigned char>(gbkChar[0]);
    if (lead < 0x81 || lead > 0xFE) return nullptr;
    const auto trail = static_cast<unsigned char>(gbkChar[1]);
    if (trail < 0x40 || trail > 0xFE || trail == 0x7F) return nullptr;
    const int32_t at = (lead - 0x81) * GbkTrailCount + (trail - 0x40);
    if (position) *position = at;
    const HanziFactCell& cell = HanziFactCells[at];
    return cell.totalStrokes ? &cell : nullptr;
}

}  // namespace

bool IsGbkHanzi(const char* gbkChar) { return CellOf(gbkChar) != nullptr; }

StandardLevel StandardLevelOf(const char* gbkChar)
{
    const HanziFactCell* cell = CellOf(gbkChar);
    return cell ? static_cast<StandardLevel>(cell->flags & HanziLevelBits) : StandardLevel::Outside;
}

bool InGb2312(const char* gbkChar)
{
    const HanziFactCell* cell = CellOf(gbkChar);
    return cell && (cell->flags & HanziInGb2312);
}

int32_t TotalStrokesOf(const char* gbkChar)
{
    const HanziFactCell* cell = CellOf(gbkChar);
    return cell ? cell->totalStrokes : 0;
}

int32_t KangxiStrokesOf(const char* gbkChar)
{
    const HanziFactCell* cell = CellOf(gbkChar);
    if (!cell) return 0;
    for (int32_t i = 0; i < KangxiStrokeOverrideCount; ++i)
        if (std::memcmp(KangxiStrokeOverrides[i].character, gbkChar, 2) == 0) return KangxiStrokeOverrides[i].strokes;
    return cell->kangxiStrokes;
}

std::string_view GlossOf(const char* gbkChar)
{
    int32_t at = 0;
    if (!CellOf(gbkChar, &at) || HanziGlossOffsets[at] == NoGloss) return {};
    return std::string_view(HanziGlosses + HanziGlossOffsets[at]);
}
