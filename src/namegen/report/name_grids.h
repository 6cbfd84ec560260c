// The five grids (五格) of a name from the 康熙 counts of its characters, and the element (三才)
// of a grid.
#pragma once

#include <cstdint>
#include <vector>

struct FiveGrids {
    int32_t heaven = 0;  // 天格
    int32_t person = 0;  // 人格
    int32_t earth = 0;   // 地格
    int32_t outer = 0;   // 外格
    int32_t total = 0;   // 总格
};

// surname holds one or two counts, given one or two. 天格 is a one-character surname's count + 1,
// or a compound surname's two; 人格 the surname's last + the given name's first; 地格 the given
// name's two, or a one-character given name's count + 1; 外格 天格 + 地格 - 人格; 总格 all counts.
FiveGrids FiveGridsOf(const std::vector<int32_t>& surname, const std::vector<int32_t>& given);

// The element of a grid by its last digit: 1 2 木, 3 4 火, 5 6 土, 7 8 金, 9 0 水 (GBK).
const char* ElementOfGrid(int32_t grid);
