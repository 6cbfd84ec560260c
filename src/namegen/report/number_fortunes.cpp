// The table of eighty-one numbers, reviewed. Edition: the three-grade table as Chinese naming
// handbooks reprint it, 30 numbers 吉, 12 半吉 (半吉半凶) and 39 凶; 81 returns to 1 and a number
// above 81 is read after taking 80 away. Other reprints split the same numbers into more grades
// and move some of the middle ones (6, 7, 17, 18, 27, 29, 30, 38, 39, 40, 50, 51, 55, 58, 61, 71,
// 72, 73, 75, 77, 78) a grade up or down; docs/name-report.md lists them.
#include "namegen/report/number_fortunes.h"

namespace {

constexpr Fortune G = Fortune::Good;
constexpr Fortune H = Fortune::HalfGood;
constexpr Fortune B = Fortune::Bad;

// By number, from 1.
constexpr Fortune Fortunes[81] = {
    G, B, G, B, G, H, H, G, B, B,  //  1-10
    G, B, G, B, G, G, H, H, B, B,  // 11-20
    G, B, G, G, G, B, H, B, G, H,  // 21-30
    G, G, G, B, G, B, G, H, G, H,  // 31-40
    G, B, B, B, G, B, G, G, B, B,  // 41-50
    H, G, B, B, H, B, G, B, B, B,  // 51-60
    H, B, G, B, G, B, G, G, B, B,  // 61-70
    B, B, B, B, H, B, B, B, B, B,  // 71-80
    G,                             // 81
};

}  // namespace

int32_t FortuneNumber(int32_t grid)
{
    if (grid <= 81) return grid;
    return (grid - 2) % 80 + 2;
}

Fortune FortuneOf(int32_t grid)
{
    const int32_t number = FortuneNumber(grid);
    return number >= 1 ? Fortunes[number - 1] : Fortune::Bad;
}

const char* FortuneWord(Fortune fortune)
{
    switch (fortune) {
    case Fortune::Good: return "吉";
    case Fortune::HalfGood: return "半吉";
    case Fortune::Bad: break;
    }
    return "凶";
}
