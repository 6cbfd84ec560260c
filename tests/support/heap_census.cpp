// Counting busy blocks with HeapWalk.
#include "support/heap_census.h"

#include <windows.h>

#include "runtime/heap_block.h"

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
