// BatchText: growth and the text it hands out.
#include <string>

#include <gtest/gtest.h>

#include "namegen/batch/batch_text.h"
#include "support/heap_census.h"

namespace {

TEST(BatchText, GathersEveryPieceInOrderAcrossManyGrowths)
{
    struct Case {
        const char* name;
        uint64_t reserved;
    };
    static const Case cases[] = {{"no room reserved", 0}, {"a little", 10}, {"plenty", 1 << 20}};
    int before = LiveHeapBlocks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchText batch;
        ASSERT_TRUE(batch.TryReserve(c.reserved));
        std::string expected;
        for (int i = 0; i < 20000; ++i) {
            std::string piece(i % 13, static_cast<char>('a' + i % 26));
            piece += "\xD5\xC5\r\n";
            batch.Append(piece.data(), static_cast<uint32_t>(piece.size()));
            expected += piece;
        }
        EXPECT_EQ(batch.length(), expected.size());
        OwnedText text = batch.Take();
        ASSERT_EQ(text.length(), int32_t(expected.size()));
        EXPECT_TRUE(text.c_str() == expected);
        EXPECT_EQ(batch.length(), 0u);
    }
    EXPECT_EQ(LiveHeapBlocks(), before);
}

TEST(BatchText, ARoomThatCannotBeHadLeavesTheTextAsItWas)
{
    BatchText batch;
    batch.Append("ab", 2);
    // More than a block of the process heap can be: refused without a try.
    EXPECT_FALSE(batch.TryReserve(uint64_t(1) << 31));
    batch.Append("cd", 2);
    EXPECT_STREQ(batch.Take().c_str(), "abcd");
}

TEST(BatchText, AnEmptyBatchIsAnAllocatedEmptyText)
{
    BatchText batch;
    OwnedText text = batch.Take();
    ASSERT_NE(text.get(), nullptr);
    EXPECT_EQ(text.length(), 0);

    batch.Append("", 0);
    OwnedText again = batch.Take();
    ASSERT_NE(again.get(), nullptr);
    EXPECT_EQ(again.length(), 0);
}

TEST(BatchText, StartsAgainAfterTake)
{
    BatchText batch;
    batch.Append("ab", 2);
    OwnedText first = batch.Take();
    batch.Append("cd", 2);
    OwnedText second = batch.Take();
    EXPECT_STREQ(first.c_str(), "ab");
    EXPECT_STREQ(second.c_str(), "cd");
}

}  // namespace
