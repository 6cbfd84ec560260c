// Whether a given name's characters are common enough: within the chosen levels of the 2013
// table of general standard characters (通用规范汉字表).
#pragma once

#include <cstdint>
#include <string_view>

// levels: 0 any character, 1 only 一级, 2 一级 and 二级. Every character of gbk must be a Hanzi
// of those levels (with 0 anything is).
bool AllWithinLevels(std::string_view gbk, uint8_t levels);
