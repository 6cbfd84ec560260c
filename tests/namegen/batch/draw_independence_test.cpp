// The draws on the real time-stamp counter: consecutive draws must behave as independent ones.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/loaded_name_tables.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/draw/random_draw.h"
#include "support/gbk.h"

namespace {

using RealCounterDraws = LoadedNameTables;

// 100,000 male names: the two given characters of a name agree about as often as two
// independent draws over 151 characters do (expected 662), nearly all 22,801 ordered pairs of
// characters occur (expected about 22,517), and every surname and character turns up.
TEST_F(RealCounterDraws, TheCharactersOfAManAreIndependentDraws)
{
    ASSERT_EQ(CurrentDrawSource(), &ReadMixedCounter);
    NameBatch batch = GenerateNames(100000);
    ASSERT_EQ(batch.notice, nullptr);
    std::string text = batch.names.c_str();

    int names = 0;
    int same = 0;
    std::set<std::string> pairs, surnames, chars;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string name = text.substr(start, end - start);
        ASSERT_TRUE(name.size() == 6 || name.size() == 8);
        std::string first = name.substr(name.size() - 4, 2);
        std::string second = name.substr(name.size() - 2, 2);
        ++names;
        same += first == second;
        pairs.insert(first + second);
        surnames.insert(name.substr(0, name.size() - 4));
        chars.insert(first);
        chars.insert(second);
    }
    ASSERT_EQ(names, 100000);
    EXPECT_GE(same, 450);
    EXPECT_LE(same, 900);
    EXPECT_GE(pairs.size(), 20000u);
    EXPECT_EQ(chars.size(), 151u);
    EXPECT_EQ(surnames.size(), 481u);
}

// Draws in quick succession: the second result does not follow from the first.
TEST_F(RealCounterDraws, BackToBackDrawsOverTheSurnamesAreSpread)
{
    constexpr int rounds = 50000;
    std::set<std::pair<int, int>> pairs;
    int same = 0;
    for (int i = 0; i < rounds; ++i) {
        int a = RandomInRange(1, true, 486, true);
        int b = RandomInRange(1, true, 486, true);
        same += a == b;
        pairs.insert({a, b});
    }
    // Independent: about 103 equal pairs, about 45,070 distinct ordered pairs of 236,196.
    EXPECT_LE(same, 250);
    EXPECT_GE(same, 40);
    EXPECT_GE(pairs.size(), 40000u);
}

}  // namespace
