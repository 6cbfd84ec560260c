// The thirty 纳音, one for each pair of pillars in the sixty's order.
#include "namegen/calendar/nayin.h"

namespace {

const char* const NayinNames[30] = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",
};

// The pillar's place in the sixty: n with n mod 10 the stem and n mod 12 the branch.
int SexagenaryIndex(Pillar pillar) { return ((6 * pillar.stem - 5 * pillar.branch) % 60 + 60) % 60; }

}  // namespace

std::string NayinName(Pillar pillar) { return NayinNames[SexagenaryIndex(pillar) / 2]; }
