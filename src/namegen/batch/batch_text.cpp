// A batch text that grows by doubling its block.
#include "namegen/batch/batch_text.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "runtime/fatal/runtime_error.h"

namespace {

// Beyond this no block of the process heap can hold the text and its NUL.
constexpr uint64_t largestCapacity = 0x7FFFFFFE;

}  // namespace

bool BatchText::TryReserve(uint64_t capacity)
{
    if (capacity <= capacity_) return true;
    if (capacity > largestCapacity) return false;
    // A runtime block, zero-filled as every one is, so that the text is released as one.
    auto size = static_cast<SIZE_T>(capacity + 1);
    void* block = text_ ? HeapReAlloc(RuntimeHeap(), HEAP_ZERO_MEMORY, text_, size)
                        : HeapAlloc(RuntimeHeap(), HEAP_ZERO_MEMORY, size);
    if (!block) return false;
    text_ = static_cast<TextValue>(block);
    capacity_ = static_cast<uint32_t>(capacity);
    return true;
}

void BatchText::Grow(uint32_t count)
{
    uint64_t needed = uint64_t(length_) + count;
    uint64_t doubled = std::min<uint64_t>(uint64_t(capacity_) * 2, largestCapacity);
    if (!TryReserve(std::max<uint64_t>({needed, doubled, 256}))) ReportOutOfMemory();
}

OwnedText BatchText::Take()
{
    if (!text_) text_ = static_cast<TextValue>(AllocateBlock(1));
    text_[length_] = '\0';
    length_ = capacity_ = 0;
    return OwnedText(std::exchange(text_, nullptr));
}
