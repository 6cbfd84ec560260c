// The characters unfit for a given name, a reviewed list by what makes them unfit.
#pragma once

#include <cstdint>

struct UnfitCharGroup {
    const char* why;    // what the characters speak of
    const char* chars;  // GBK Hanzi, no separators
};

extern const UnfitCharGroup UnfitNameChars[];
extern const int32_t UnfitNameCharGroupCount;
