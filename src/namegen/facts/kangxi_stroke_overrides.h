// The reviewed 康熙 counts that depart from the rule the generated table follows.
#pragma once

#include <cstdint>

struct KangxiStrokeOverride {
    const char* character;  // one GBK Hanzi
    uint8_t strokes;
};

extern const KangxiStrokeOverride KangxiStrokeOverrides[];
extern const int32_t KangxiStrokeOverrideCount;
