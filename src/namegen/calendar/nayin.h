// The 纳音 of each pair of the sixty pillars (甲子乙丑 海中金 …).
#pragma once

#include <string>

#include "namegen/calendar/stem_branch.h"

std::string NayinName(Pillar pillar);  // "路旁土" … (GBK)
