// The levels of a text's characters against the chosen ones.
#include "namegen/names/common_char_levels.h"

#include "namegen/facts/hanzi_facts.h"
#include "runtime/text/gbk_walk.h"

bool AllWithinLevels(std::string_view gbk, uint8_t levels)
{
    if (levels == 0) return true;
    for (size_t at = 0; at < gbk.size(); at = NextGbkCharacter(gbk.data(), at, gbk.size())) {
        if (GbkCharacterLength(gbk.data(), at, gbk.size()) != 2) return false;
        const StandardLevel level = StandardLevelOf(gbk.data() + at);
        if (level == StandardLevel::Outside || static_cast<uint8_t>(level) > levels) return false;
    }
    return true;
}
