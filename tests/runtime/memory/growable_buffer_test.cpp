// GrowableBuffer: pool blocks, heap growth, shrinking and refused memory.
#include <windows.h>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "runtime/memory/growable_buffer.h"
#include "runtime/memory/heap_block.h"

namespace {

// Each test draws from a pool of its own, so the program's pool is left alone.
class GrowableBufferTest : public testing::Test {
protected:
    std::unique_ptr<SmallBlockPool> pool = std::make_unique<SmallBlockPool>();
};

TEST_F(GrowableBufferTest, FirstStorageIsTheLowestFreePoolBlock)
{
    GrowableBuffer a(*pool), b(*pool);
    ASSERT_TRUE(a.AppendWord(1));
    ASSERT_TRUE(b.AppendWord(2));
    EXPECT_EQ(a.data(), pool->blocks[0]);
    EXPECT_EQ(b.data(), pool->blocks[1]);
    EXPECT_EQ(a.capacity(), 512u);
    EXPECT_EQ(pool->usedCount, 2u);
    a.Release();
    EXPECT_EQ(pool->inUse[0], 0);
    EXPECT_EQ(pool->usedCount, 1u);
    GrowableBuffer c(*pool);
    ASSERT_TRUE(c.Reserve(8));
    EXPECT_EQ(c.data(), pool->blocks[0]);
}

TEST_F(GrowableBufferTest, The129thWordMovesToA644ByteHeapBlock)
{
    GrowableBuffer buffer(*pool);
    for (uint32_t i = 0; i < 128; ++i) ASSERT_TRUE(buffer.AppendWord(i));
    EXPECT_TRUE(buffer.InPool());
    EXPECT_EQ(buffer.data(), pool->blocks[0]);
    EXPECT_EQ(buffer.capacity(), 512u);
    EXPECT_EQ(pool->inUse[0], 1);

    ASSERT_TRUE(buffer.AppendWord(128));
    EXPECT_FALSE(buffer.InPool());
    EXPECT_EQ(buffer.capacity(), 644u);
    EXPECT_EQ(buffer.size(), 516u);
    EXPECT_EQ(pool->inUse[0], 0);
    EXPECT_EQ(pool->usedCount, 0u);
    for (uint32_t i = 0; i <= 128; ++i) ASSERT_EQ(reinterpret_cast<uint32_t*>(buffer.data())[i], i);
}

TEST_F(GrowableBufferTest, HeapStorageGrowsOnceEvery33Words)
{
    GrowableBuffer buffer(*pool);
    for (uint32_t i = 0; i < 129; ++i) ASSERT_TRUE(buffer.AppendWord(i));
    int growths = 0;
    uint32_t capacity = buffer.capacity();
    for (uint32_t i = 129; i < 129 + 66; ++i) {
        ASSERT_TRUE(buffer.AppendWord(i));
        if (buffer.capacity() != capacity) {
            ++growths;
            EXPECT_EQ(buffer.capacity(), buffer.size() + 128);
            capacity = buffer.capacity();
        }
    }
    EXPECT_EQ(growths, 2);
    for (uint32_t i = 0; i < 195; ++i) ASSERT_EQ(reinterpret_cast<uint32_t*>(buffer.data())[i], i);
}

TEST_F(GrowableBufferTest, LargeFirstRequestsGoToTheHeapAndAFullPoolToo)
{
    GrowableBuffer large(*pool);
    ASSERT_TRUE(large.Reserve(513));
    EXPECT_FALSE(large.InPool());
    EXPECT_EQ(large.capacity(), 641u);

    pool->usedCount = SmallBlockPool::blockCount;
    GrowableBuffer small(*pool);
    ASSERT_TRUE(small.Reserve(4));
    EXPECT_FALSE(small.InPool());
    EXPECT_EQ(small.capacity(), 132u);
    pool->usedCount = 0;
}

TEST_F(GrowableBufferTest, ResizeKeepsOrShrinksByTheRules)
{
    GrowableBuffer buffer(*pool);
    ASSERT_TRUE(buffer.Reserve(1000));  // heap, capacity 1128
    ASSERT_TRUE(buffer.Resize(872));    // 256 below capacity: kept
    EXPECT_EQ(buffer.capacity(), 1128u);
    ASSERT_TRUE(buffer.Resize(871));    // 257 below: reallocated
    EXPECT_EQ(buffer.capacity(), 999u);

    GrowableBuffer pooled(*pool);
    ASSERT_TRUE(pooled.Reserve(500));
    ASSERT_TRUE(pooled.Resize(1));  // a pool block never shrinks
    EXPECT_TRUE(pooled.InPool());
    EXPECT_EQ(pooled.capacity(), 512u);

    ASSERT_TRUE(pooled.Resize(0));
    EXPECT_EQ(pooled.data(), nullptr);
    EXPECT_EQ(pooled.capacity(), 0u);
    EXPECT_EQ(pool->usedCount, 0u);
}

TEST_F(GrowableBufferTest, AppendBytesCopiesOrZeroFillsAndIgnoresNonPositiveCounts)
{
    GrowableBuffer buffer(*pool);
    ASSERT_TRUE(buffer.AppendBytes("abc", 3));
    ASSERT_TRUE(buffer.AppendBytes(nullptr, 2));
    ASSERT_TRUE(buffer.AppendBytes("zz", 0));
    ASSERT_TRUE(buffer.AppendBytes("zz", -4));
    ASSERT_EQ(buffer.size(), 5u);
    EXPECT_EQ(std::memcmp(buffer.data(), "abc\0\0", 5), 0);
}

TEST_F(GrowableBufferTest, ARefusedHeapLeavesTheBufferUnchanged)
{
    GrowableBuffer buffer(*pool);
    ASSERT_TRUE(buffer.AppendBytes("abcd", 4));
    uint8_t* data = buffer.data();
    EXPECT_FALSE(buffer.AppendBytes(nullptr, 0x7FFFFF00));
    EXPECT_EQ(buffer.data(), data);
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(buffer.capacity(), 512u);

    GrowableBuffer empty(*pool);
    EXPECT_FALSE(empty.Reserve(0xFFFFFF00u));
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_EQ(empty.capacity(), 0u);
}

}  // namespace
