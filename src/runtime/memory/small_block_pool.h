// A fixed area of 96 blocks of 512 bytes that short-lived buffers draw from before the heap.
#pragma once

#include <cstdint>

struct SmallBlockPool {
    static constexpr uint32_t blockCount = 96;
    static constexpr uint32_t blockSize = 512;

    uint32_t usedCount;
    uint8_t inUse[blockCount];  // 1 = in use
    uint8_t blocks[blockCount][blockSize];

    // The lowest free block, marked in use; null when all are taken.
    uint8_t* Take();
    void Give(uint8_t* block);
    bool Owns(const uint8_t* address) const;
};
static_assert(sizeof(SmallBlockPool) == 49252);

// The program-wide pool, all blocks free at start.
SmallBlockPool& ProgramSmallBlockPool();
