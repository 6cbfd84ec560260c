// The ten stems, the twelve branches, the five elements and their names (GBK).
#pragma once

#include <cstdint>

enum Element : uint8_t { Metal = 0, Wood = 1, Water = 2, Fire = 3, Earth = 4 };  // 金 木 水 火 土, that order
inline constexpr uint8_t ElementBit(Element e) { return uint8_t(1u << e); }       // 金1 木2 水4 火8 土16

const char* ElementName(Element element);  // "金" …
const char* StemName(uint8_t stem);        // 0..9  甲 … 癸
const char* BranchName(uint8_t branch);    // 0..11 子 … 亥
Element StemElement(uint8_t stem);
Element BranchElement(uint8_t branch);

// One pillar: a stem and a branch of the same parity, one of the sixty.
struct Pillar {
    uint8_t stem = 0, branch = 0;
    bool operator==(const Pillar&) const = default;
};

// The n-th of the sixty (0: 甲子, 54: 戊午), n taken modulo 60.
Pillar SexagenaryPillar(int64_t n);
