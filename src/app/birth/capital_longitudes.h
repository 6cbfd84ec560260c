// The places the birth dialog offers for true solar time: the seat of each provincial-level
// government of China, with its east longitude.
#pragma once

#include <cstddef>
#include <span>

struct CapitalLongitude {
    const char* place;  // GBK: "北京"
    double longitude;   // east, in degrees, to a tenth (24 seconds of true solar time)
};

// In the order of the administrative division codes (北京 11, 天津 12, … 新疆 65), then 台湾,
// 香港, 澳门.
std::span<const CapitalLongitude> CapitalLongitudes();
