// Runtime blocks: every text, array and record lives in a zero-filled block of the process heap.
#pragma once

#include <cstdint>

// Records the process heap, unless a heap was given with UseRuntimeHeap before. First thing at
// process entry.
void InitRuntime();

// Gives the runtime a heap of its own, before its first block: a test program's private heap,
// in which nothing else of the process allocates, so that a count of its blocks is the
// runtime's alone.
void UseRuntimeHeap(void* heap);

// A zero-filled block of at least size bytes (0 allowed). Never null: when the heap is
// exhausted the program shows its out-of-memory box and ends.
void* AllocateBlock(uint32_t size);

// Frees value when it is plainly a heap block; ignores null, small integers, anything inside
// the program's own image (its constant texts) and unreadable addresses.
void ReleaseBlock(const void* value);
void ReleaseBlock(uintptr_t value);

// The heap that the blocks come from.
void* RuntimeHeap();
