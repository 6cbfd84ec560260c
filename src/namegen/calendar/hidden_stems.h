// The stems hidden in each branch, in the mainstream table (子癸, 丑己癸辛, 寅甲丙戊 …).
#pragma once

#include <cstdint>
#include <string>

struct HiddenStems {
    uint8_t count;     // 1 to 3
    uint8_t stems[3];  // the main stem first
};

HiddenStems HiddenStemsOf(uint8_t branch);
std::string HiddenStemsText(uint8_t branch);  // "癸", "己癸辛", … (GBK)
