// The runtime's private heap in a test program that counts, and its busy blocks by HeapWalk.
#include "support/heap_census.h"

#include <windows.h>

#include "runtime/memory/heap_block.h"

namespace {

// Before any block is made (ahead of every other static object): the runtime's blocks go to a
// heap of their own, so that no allocation elsewhere in the process (Wine's threads, the C
// library, the test framework) moves the count.
struct PrivateRuntimeHeap {
    PrivateRuntimeHeap() { UseRuntimeHeap(HeapCreate(0, 0, 0)); }
};
PrivateRuntimeHeap privateRuntimeHeap __attribute__((init_priority(101)));

}  // namespace

int LiveHeapBlocks()
{
    HANDLE heap = RuntimeHeap();
    int count = 0;
    PROCESS_HEAP_ENTRY entry{};
    HeapLock(heap);
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++count;
    HeapUnlock(heap);
    return count;
}
