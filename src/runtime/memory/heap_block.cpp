// Allocation from the process heap and the release rule for any 32-bit value.
#include "runtime/memory/heap_block.h"

#include <windows.h>

#include "runtime/fatal/runtime_error.h"

namespace {

HANDLE heap;

struct ImageBounds {
    uintptr_t base;
    uintptr_t end;  // inclusive: base + SizeOfImage
};

ImageBounds ReadImageBounds()
{
    auto base = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    auto start = reinterpret_cast<uintptr_t>(base);
    return {start, start + nt->OptionalHeader.SizeOfImage};
}

}  // namespace

void InitRuntime()
{
    if (!heap) heap = GetProcessHeap();
}

void UseRuntimeHeap(void* privateHeap) { heap = privateHeap; }

void* RuntimeHeap()
{
    if (!heap) heap = GetProcessHeap();
    return heap;
}

void* AllocateBlock(uint32_t size)
{
    void* block = HeapAlloc(RuntimeHeap(), HEAP_ZERO_MEMORY, size);
    if (!block) ReportOutOfMemory();
    return block;
}

void ReleaseBlock(uintptr_t value)
{
    if (value < 0x10000) return;
    static const ImageBounds image = ReadImageBounds();
    if (value >= image.base && value <= image.end) return;
    auto pointer = reinterpret_cast<const void*>(value);
    if (IsBadReadPtr(pointer, 8)) return;
    HeapFree(RuntimeHeap(), 0, const_cast<void*>(pointer));
}

void ReleaseBlock(const void* value) { ReleaseBlock(reinterpret_cast<uintptr_t>(value)); }
