// The 康熙 radical of one Hanzi in GBK (Unihan's kRSKangXi, else kRSUnicode) and the form the
// character writes it in.
#pragma once

#include <cstdint>
#include <string_view>

struct HanziRadical {
    int32_t number = 0;          // 1 to 214; 0 for anything without a radical
    std::string_view written;    // as the character writes it: "氵" for 浩, "水" for 泉; empty for none
};

// gbkChar points at the two GBK bytes of one Hanzi; anything else gives number 0. The second byte
// is read only after a lead byte.
HanziRadical RadicalOf(const char* gbkChar);

// The radical's own character ("水" for 85), empty outside 1 to 214.
std::string_view RadicalCharacter(int32_t number);
