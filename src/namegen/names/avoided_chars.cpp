// Avoided characters: parsed by characters, looked up by their codes.
#include "namegen/names/avoided_chars.h"

#include <algorithm>

#include "runtime/text/gbk_walk.h"

namespace {

// Calls each(code) for every character of gbk.
template <class Each>
void ForEachCharacter(std::string_view gbk, Each each)
{
    for (size_t at = 0; at < gbk.size();) {
        const size_t length = GbkCharacterLength(gbk.data(), at, gbk.size());
        const auto lead = static_cast<unsigned char>(gbk[at]);
        each(static_cast<uint16_t>(length == 2 ? lead << 8 | static_cast<unsigned char>(gbk[at + 1]) : lead));
        at += length;
    }
}

}  // namespace

AvoidedChars::AvoidedChars(std::string_view gbk)
{
    ForEachCharacter(gbk, [&](uint16_t code) { codes_.push_back(code); });
    std::sort(codes_.begin(), codes_.end());
    codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
}

bool AvoidedChars::AnyIn(std::string_view gbk) const
{
    bool found = false;
    if (codes_.empty()) return false;
    ForEachCharacter(gbk, [&](uint16_t code) { found = found || std::binary_search(codes_.begin(), codes_.end(), code); });
    return found;
}
