// The four books with each gender, as the parameters of the tests that run once per book and gender.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "namegen/books/name_source.h"

struct BookAndGender {
    NameSource book;
    bool isMale;
};

inline std::vector<BookAndGender> EveryBookAndGender()
{
    return {{NameSource::Shijing, true}, {NameSource::Shijing, false}, {NameSource::Chuci, true},
            {NameSource::Chuci, false},  {NameSource::Tangshi, true}, {NameSource::Tangshi, false},
            {NameSource::Songci, true},  {NameSource::Songci, false}};
}

// "ShijingMale" and so on: the name a case takes in the test's output.
inline std::string BookCaseName(const testing::TestParamInfo<BookAndGender>& info)
{
    static const char* const names[] = {"", "Shijing", "Chuci", "Tangshi", "Songci"};
    return std::string(names[static_cast<int>(info.param.book)]) + (info.param.isMale ? "Male" : "Female");
}
