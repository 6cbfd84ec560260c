// Looking a character up in the table of characters with several readings.
#include "namegen/readings/polyphones.h"

#include <algorithm>
#include <cstring>

const char* CommonReadingsOf(std::string_view character)
{
    const Polyphone* end = Polyphones + PolyphoneCount;
    auto before = [](const Polyphone& entry, std::string_view key) {
        return std::string_view(entry.character).compare(key) < 0;
    };
    const Polyphone* found = std::lower_bound(Polyphones, end, character, before);
    return found != end && character == found->character ? found->readings : nullptr;
}
