// The reviewed table of the 康熙 radicals that give a character an element.
#pragma once

#include <cstdint>

#include "namegen/calendar/stem_branch.h"

struct ElementRadical {
    int32_t radical;  // 1 to 214, the 康熙 radical's number
    Element element;
};

extern const ElementRadical ElementRadicals[];
extern const int32_t ElementRadicalCount;
