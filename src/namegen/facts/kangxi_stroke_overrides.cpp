// The reviewed 康熙 counts where naming practice publishes another count than the rule gives (the
// radical at its full form plus kRSKangXi's other strokes). Each entry says why.
#include "namegen/facts/kangxi_stroke_overrides.h"

const KangxiStrokeOverride KangxiStrokeOverrides[] = {
    // 敬: Unihan files it under 攴 with 9 more strokes, counting its top as the grass radical in
    // four; naming books write that top (苟's) in three and give 12.
    {"敬", 12},
};

const int32_t KangxiStrokeOverrideCount = sizeof KangxiStrokeOverrides / sizeof KangxiStrokeOverrides[0];
