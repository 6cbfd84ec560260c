// The program-wide pool of 512-byte blocks.
#include "runtime/memory/small_block_pool.h"

namespace {
SmallBlockPool pool;
}

SmallBlockPool& ProgramSmallBlockPool() { return pool; }

uint8_t* SmallBlockPool::Take()
{
    if (usedCount >= blockCount) return nullptr;
    for (uint32_t i = 0; i < blockCount; ++i) {
        if (!inUse[i]) {
            inUse[i] = 1;
            ++usedCount;
            return blocks[i];
        }
    }
    return nullptr;
}

void SmallBlockPool::Give(uint8_t* block)
{
    inUse[(block - blocks[0]) / blockSize] = 0;
    --usedCount;
}

bool SmallBlockPool::Owns(const uint8_t* address) const
{
    return address >= blocks[0] && address < blocks[0] + sizeof(blocks);
}
