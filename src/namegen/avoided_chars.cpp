// Avoided characters: parsed by characters, looked up by their codes.
#include "namegen/avoided_chars.h"

#include <algorithm>

#include "namegen/hanzi_readings.h"

namespace {

// Calls each(code) for every character of gbk, walked by characters: a trail byte may look
// like an ASCII sign.
template <class Each>
void ForEachCharacter(std::string_view gbk, Each each)
{
    for (size_t at = 0; at < gbk.size();) {
        auto lead = static_cast<unsigned char>(gbk[at]);
        if (IsGbkLeadByte(lead) && at + 1 < gbk.size() && IsGbkTrailByte(static_cast<unsigned char>(gbk[at + 1]))) {
            each(static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(gbk[at + 1])));
            at += 2;
        } else {
            each(static_cast<uint16_t>(lead));
            ++at;
        }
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
