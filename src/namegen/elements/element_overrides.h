// The reviewed characters whose element by radical goes against plain sense, and what they take.
#pragma once

#include <cstdint>

#include "namegen/calendar/stem_branch.h"

struct ElementOverride {
    const char* character;  // the traditional form, one GBK Hanzi
    Element element;
    const char* basis;      // shown in the report instead of the radical alone (GBK)
};

extern const ElementOverride ElementOverrides[];
extern const int32_t ElementOverrideCount;
