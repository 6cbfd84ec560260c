// Allocation and the release rule, counted on the real heap.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/memory/heap_block.h"
#include "support/heap_census.h"

namespace {

const char constantText[] = "constant";

TEST(HeapBlock, AllocatedBlocksAreZeroFilledAndUsableAtSizeZero)
{
    auto block = static_cast<unsigned char*>(AllocateBlock(64));
    for (int i = 0; i < 64; ++i) ASSERT_EQ(block[i], 0) << i;
    ReleaseBlock(block);

    void* empty = AllocateBlock(0);
    EXPECT_NE(empty, nullptr);
    ReleaseBlock(empty);
}

TEST(HeapBlock, ReleaseFreesOnlyHeapBlocks)
{
    int before = LiveHeapBlocks();
    void* block = AllocateBlock(16);
    EXPECT_EQ(LiveHeapBlocks(), before + 1);

    ReleaseBlock(nullptr);
    ReleaseBlock(uintptr_t{0x1234});
    ReleaseBlock(constantText);
    ReleaseBlock(GetModuleHandleA(nullptr));
    EXPECT_EQ(LiveHeapBlocks(), before + 1);

    ReleaseBlock(block);
    EXPECT_EQ(LiveHeapBlocks(), before);
}

TEST(HeapBlock, ReleaseIgnoresTheImageUpToItsLastByteAndUnreadableMemory)
{
    auto base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    int before = LiveHeapBlocks();
    ReleaseBlock(reinterpret_cast<uintptr_t>(base) + nt->OptionalHeader.SizeOfImage);

    void* reserved = VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS);
    ReleaseBlock(reserved);
    VirtualFree(reserved, 0, MEM_RELEASE);
    EXPECT_EQ(LiveHeapBlocks(), before);
}

}  // namespace
