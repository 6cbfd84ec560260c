// The Chinese calendar's date of a Gregorian date: its months from the new moons on Beijing days,
// numbered from the month that holds 冬至, with the leap month where a year has thirteen.
#pragma once

#include <cstdint>
#include <string>

struct LunarDate {
    int32_t year = 0;   // the Gregorian year its 正月 began in
    uint8_t month = 0;  // 1 正月 … 11 冬月, 12 腊月
    bool leap = false;  // 闰
    uint8_t day = 0;    // 1 初一 … 30 三十
    bool operator==(const LunarDate&) const = default;
};

// For the dates CheckBirth accepts, 1901-01-01 to 2099-12-31: the tables hold the 冬至 and the new
// moons of the years around them.
LunarDate LunarDateOf(int32_t year, int32_t month, int32_t day);

// "庚午年正月初九", "庚子年闰四月初一" (GBK): the year by its stem and branch.
std::string LunarDateText(const LunarDate& date);
