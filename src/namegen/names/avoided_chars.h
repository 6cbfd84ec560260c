// The characters a family does not want in a given name, as a set that texts are tested against.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class AvoidedChars {
public:
    AvoidedChars() = default;
    // Every character of gbk is avoided (a blank or a sign too: no name holds one anyway).
    explicit AvoidedChars(std::string_view gbk);

    bool empty() const { return codes_.empty(); }
    // Whether gbk holds an avoided character.
    bool AnyIn(std::string_view gbk) const;

private:
    std::vector<uint16_t> codes_;  // a character's one or two bytes, the first one high; sorted
};
