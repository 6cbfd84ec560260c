// The word the report writes for a character's level in the table of general standard characters.
#pragma once

#include "namegen/facts/hanzi_facts.h"

// 一级, 二级, 三级 or 表外 (GBK).
const char* StandardLevelWord(StandardLevel level);

// Which of two levels is the rarer: 表外 is rarer than 三级, 三级 than 二级, 二级 than 一级.
bool IsRarerLevel(StandardLevel level, StandardLevel than);
