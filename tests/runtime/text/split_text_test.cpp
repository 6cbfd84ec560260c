// SplitText: separators, limits and double-byte characters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/text/owned_text.h"
#include "runtime/memory/small_block_pool.h"
#include "runtime/text/split_text.h"
#include "support/heap_census.h"

namespace {

struct Split {
    std::vector<std::string> pieces;
    bool everyPieceAllocated = true;
};

Split Pieces(ArrayValue array)
{
    OwnedArray owner(array, ElementOwnership::OwnsElements);
    Split split;
    for (int i = 1; i <= owner.count(); ++i) {
        TextValue piece = ArrayElementAt<TextValue>(array, i);
        if (!piece) split.everyPieceAllocated = false;
        split.pieces.push_back(piece ? piece : "");
    }
    return split;
}

using Texts = std::vector<std::string>;

TEST(SplitText, CutsAtEveryCommaByDefault)
{
    struct Case {
        const char* text;
        Texts expected;
    };
    static const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}},
        {"a,b,", {"a", "b"}},       {",", {""}},              {"", {}},
        {"abc", {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Split split = Pieces(SplitText(c.text, nullptr, false));
        EXPECT_EQ(split.pieces, c.expected);
        EXPECT_TRUE(split.everyPieceAllocated);
    }
    EXPECT_EQ(Pieces(SplitText(nullptr)).pieces, Texts{});
}

TEST(SplitText, SeparatorsOfOtherLengths)
{
    EXPECT_EQ(Pieces(SplitText("abc", "")).pieces, Texts{"abc"});
    EXPECT_EQ(Pieces(SplitText("abc", "abcd")).pieces, Texts{"abc"});
    EXPECT_EQ(Pieces(SplitText("a--b", "--")).pieces, (Texts{"a", "b"}));
    EXPECT_EQ(Pieces(SplitText("a-b--c-", "--")).pieces, (Texts{"a-b", "c-"}));
}

TEST(SplitText, LimitStopsAfterThatManyPieces)
{
    struct Case {
        const char* text;
        int32_t limit;
        Texts expected;
    };
    static const Case cases[] = {
        {"a,b,c", 2, {"a", "b"}}, {"a,b,c", 1, {"a"}},           {"a,b,c", 0, {}},
        {"a,b,c", -3, {}},        {"a,b,c", 5, {"a", "b", "c"}}, {"abc", 1, {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " limit " << c.limit);
        EXPECT_EQ(Pieces(SplitText(c.text, ",", true, c.limit, true)).pieces, c.expected);
    }
}

TEST(SplitText, NeverCutsADoubleByteCharacter)
{
    // 0x81 0x40 is one character whose trail byte equals the separator '@'.
    EXPECT_EQ(Pieces(SplitText("\x81\x40@x", "@")).pieces, (Texts{"\x81\x40", "x"}));
    EXPECT_EQ(Pieces(SplitText("\xB1\x7C|\xB1\x7C", "|")).pieces, (Texts{"\xB1\x7C", "\xB1\x7C"}));
    // Bytes that code page 936 does not pair with the next one: the separator after them counts.
    EXPECT_EQ(Pieces(SplitText("\x80,\xB0,x")).pieces, (Texts{"\x80", "\xB0", "x"}));
}

TEST(SplitText, ALoneLeadByteAtTheEndStaysWithTheLastPiece)
{
    EXPECT_EQ(Pieces(SplitText("a,b\xB0")).pieces, (Texts{"a", "b\xB0"}));
}

TEST(SplitText, LeavesNoBlockBehindAndGivesItsPoolBlockBack)
{
    std::string many;
    for (int i = 0; i < 500; ++i) many += std::to_string(i) + ",";
    int before = LiveHeapBlocks();
    uint32_t poolBefore = ProgramSmallBlockPool().usedCount;

    ArrayValue array = SplitText(many.c_str());
    EXPECT_EQ(ArrayElementCount(array), 500);
    EXPECT_EQ(LiveHeapBlocks(), before + 501);  // the pieces and the array, no piece list
    EXPECT_EQ(ProgramSmallBlockPool().usedCount, poolBefore);

    Split split = Pieces(array);
    EXPECT_EQ(split.pieces[499], "499");
    EXPECT_EQ(LiveHeapBlocks(), before);
}

}  // namespace
