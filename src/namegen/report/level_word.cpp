// The level words, and the order of rarity the shortlist sorts by.
#include "namegen/report/level_word.h"

const char* StandardLevelWord(StandardLevel level)
{
    switch (level) {
    case StandardLevel::First: return "一级";
    case StandardLevel::Second: return "二级";
    case StandardLevel::Third: return "三级";
    case StandardLevel::Outside: break;
    }
    return "表外";
}

namespace {

// 0 for the commonest, 3 for a character outside the table.
int Rarity(StandardLevel level) { return level == StandardLevel::Outside ? 3 : static_cast<int>(level) - 1; }

}  // namespace

bool IsRarerLevel(StandardLevel level, StandardLevel than) { return Rarity(level) > Rarity(than); }
