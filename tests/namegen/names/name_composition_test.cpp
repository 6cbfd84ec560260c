// DrawTableEntry and GenerateName: positions, draw order, given and drawn surnames, the empty table.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixed_draw_source.h"
#include "support/loaded_name_tables.h"
#include "namegen/names/name_composition.h"
#include "runtime/text/text.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/heap_census.h"

namespace {

std::string Entry(ArrayValue table, int32_t index) { return ArrayElementAt<TextValue>(table, index); }

std::set<std::string> EntriesOf(ArrayValue table)
{
    std::set<std::string> entries;
    for (int32_t i = 1; i <= ArrayElementCount(table); ++i) entries.insert(Entry(table, i));
    return entries;
}

using DrawTableEntryTest = LoadedNameTables;
using GenerateNameTest = LoadedNameTables;

TEST_F(DrawTableEntryTest, YieldsTheDrawnElementInPlace)
{
    struct Case {
        const char* name;
        ArrayValue* table;
        int32_t position;  // for the starting value 0x12345678
    };
    const Case cases[] = {{"male", &MaleGivenChars, 2}, {"female", &FemaleGivenChars, 6}, {"surnames", &Surnames, 168}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedDrawSource source(0x12345678);
        EXPECT_EQ(DrawTableEntry(*c.table), ArrayElementAt<TextValue>(*c.table, c.position));
    }
}

// 65,536 consecutive starting values: the draw reaches every position of each table, and the
// position is the formula's.
TEST_F(DrawTableEntryTest, ReachesEveryPositionOfEachTable)
{
    std::vector<uint32_t> consecutive(0x10000);
    for (uint32_t x = 0; x < consecutive.size(); ++x) consecutive[x] = x;
    for (ArrayValue table : {MaleGivenChars, FemaleGivenChars, Surnames}) {
        int32_t n = ArrayElementCount(table);
        SCOPED_TRACE(n);
        FixedDrawSource source(consecutive);
        std::vector<bool> reached(n + 1, false);
        for (uint32_t x : consecutive) {
            const char* entry = DrawTableEntry(table);
            int32_t position = ExpectedPosition(x, n);
            ASSERT_EQ(entry, ArrayElementAt<TextValue>(table, position)) << x;
            reached[position] = true;
        }
        for (int32_t k = 1; k <= n; ++k) EXPECT_TRUE(reached[k]) << "position " << k;
    }
}

TEST(DrawTableEntryFault, AnEmptyTableIsRuntimeErrorOne)
{
    FatalCapture capture;
    ArrayValue empty = CreateEmptyArray();
    char expected[64];
    wsprintfA(expected, "program internal error number is 1. (0x%Xh)",
              static_cast<unsigned>(reinterpret_cast<uintptr_t>(ArrayElementsAddress(empty))));
    try {
        DrawTableEntry(empty);
        ADD_FAILURE() << "returned";
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 0u);
    }
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].text, expected);
    EXPECT_EQ(capture.boxes()[0].caption, "error");
    ReleaseArray(empty, ElementOwnership::Inline);
}

TEST_F(GenerateNameTest, AStuckCounterGivesTheKnownNames)
{
    struct Case {
        bool isMale;
        bool isMaleGiven;
        const char8_t* name;
    };
    static const Case cases[] = {
        {true, true, u8"莫刚刚"},
        {false, true, u8"莫巧巧"},
        {false, false, u8"莫刚刚"},  // an omitted gender is male, whatever isMale holds
        {true, false, u8"莫刚刚"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isMale << c.isMaleGiven);
        FixedDrawSource source(0x12345678);
        OwnedText surname;
        OwnedText name = GenerateName(surname, false, c.isMale, c.isMaleGiven);
        EXPECT_EQ(name.c_str(), Gbk(c.name));
        EXPECT_EQ(surname.c_str(), Gbk(u8"莫"));
        // The variable holds a copy, never the table's own entry.
        EXPECT_NE(surname.get(), ArrayElementAt<TextValue>(Surnames, 168));
        EXPECT_EQ(source.reads(), 3);
    }
}

TEST_F(GenerateNameTest, DrawsSurnameThenFirstThenSecondCharacter)
{
    FixedDrawSource source({0x12345678, 0, 1});
    OwnedText surname;
    OwnedText name = GenerateName(surname, false, true, true);
    EXPECT_EQ(name.c_str(), Entry(Surnames, 168) + Entry(MaleGivenChars, 39) + Entry(MaleGivenChars, 42));
}

TEST_F(GenerateNameTest, AGivenSurnameIsOnlyReadAndNotDrawn)
{
    struct Case {
        const char* name;
        bool isMale;
        ArrayValue* table;
    };
    const Case cases[] = {{"male", true, &MaleGivenChars}, {"female", false, &FemaleGivenChars}};
    const std::string zhang = Gbk(u8"张");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> chars = EntriesOf(*c.table);
        OwnedText surname(CopyText(zhang.c_str()));
        TextValue held = surname.get();
        for (int i = 0; i < 200; ++i) {
            OwnedText name = GenerateName(surname, true, c.isMale, true);
            ASSERT_EQ(surname.get(), held);
            ASSERT_EQ(surname.c_str(), zhang);
            std::string text = name.c_str();
            ASSERT_EQ(text.size(), 6u);
            EXPECT_EQ(text.substr(0, 2), zhang);
            EXPECT_TRUE(chars.count(text.substr(2, 2))) << Utf8(text);
            EXPECT_TRUE(chars.count(text.substr(4, 2))) << Utf8(text);
        }
    }
}

TEST_F(GenerateNameTest, ADrawnSurnameReplacesTheVariableAndLeadsTheName)
{
    std::set<std::string> surnames = EntriesOf(Surnames);
    std::set<std::string> male = EntriesOf(MaleGivenChars);
    int before = LiveHeapBlocks();
    {
        OwnedText surname(CopyText(Gbk(u8"旧").c_str()));
        for (int i = 0; i < 200; ++i) {
            OwnedText name = GenerateName(surname, false, false, false);
            std::string drawn = surname.c_str();
            ASSERT_TRUE(surnames.count(drawn)) << Utf8(drawn);
            std::string text = name.c_str();
            ASSERT_EQ(text.size(), drawn.size() + 4);
            EXPECT_EQ(text.substr(0, drawn.size()), drawn);
            EXPECT_TRUE(male.count(text.substr(drawn.size(), 2))) << Utf8(text);
            EXPECT_TRUE(male.count(text.substr(drawn.size() + 2, 2))) << Utf8(text);
        }
    }
    // Every surname the variable gave up was released.
    EXPECT_EQ(LiveHeapBlocks(), before);
}

TEST_F(GenerateNameTest, AnEmptyGivenSurnameYieldsJustTheTwoCharacters)
{
    static const char* const emptySurnames[] = {nullptr, ""};
    for (const char* empty : emptySurnames) {
        SCOPED_TRACE(empty ? "empty text" : "null");
        OwnedText surname(CopyText(empty));
        OwnedText name = GenerateName(surname, true);
        EXPECT_EQ(name.length(), 4);
        EXPECT_EQ(surname.length(), 0);
    }
}

}  // namespace
