// Array blocks: element count, bounds test, creation, re-dimensioning and release.
#include "runtime/memory/array.h"

#include "runtime/memory/conversions.h"
#include "runtime/memory/heap_block.h"
#include "runtime/fatal/runtime_error.h"

namespace {

uint32_t* Words(ArrayValue array) { return reinterpret_cast<uint32_t*>(array); }

int32_t CheckedCount(double count)
{
    int32_t n = TruncateToInteger(count);
    if (n < 0) ReportRuntimeError(NegativeArraySize, 0);
    return n;
}

}  // namespace

int32_t ArrayElementCount(const ArrayHeader* array)
{
    if (!array || array->dimensionCount == 0) return 0;
    auto sizes = reinterpret_cast<const uint32_t*>(array) + 1;
    uint32_t count = 1;
    for (uint32_t i = 0; i < array->dimensionCount; ++i) count *= sizes[i];
    return static_cast<int32_t>(count);
}

void* ArrayElementsAddress(ArrayValue array) { return Words(array) + 1 + array->dimensionCount; }

void CheckArrayIndex(ArrayValue array, int32_t index)
{
    int32_t k = index - 1;
    auto context = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ArrayElementsAddress(array)));
    if (k < 0) ReportRuntimeError(IndexBelowFirst, context);
    if (k >= ArrayElementCount(array)) ReportRuntimeError(IndexBeyondLast, context);
}

ArrayValue CreateArray(int32_t count, uint32_t elementWidth)
{
    auto block = static_cast<uint32_t*>(AllocateBlock(8 + count * elementWidth));
    block[0] = 1;
    block[1] = count;
    return reinterpret_cast<ArrayValue>(block);
}

ArrayValue CreateEmptyArray() { return CreateArray(0, 0); }

void ResizeRecordArray(ArrayValue& array, double count, uint32_t recordSize)
{
    int32_t n = CheckedCount(count);
    int32_t old = ArrayElementCount(array);
    ArrayValue fresh = CreateArray(n, sizeof(void*));
    void** from = ArrayElements<void*>(array);
    void** to = ArrayElements<void*>(fresh);
    for (int32_t i = 0; i < old && i < n; ++i) to[i] = from[i];
    for (int32_t i = n; i < old; ++i) ReleaseBlock(from[i]);
    for (int32_t i = old; i < n; ++i) to[i] = AllocateBlock(recordSize);
    ReleaseBlock(array);
    array = fresh;
}

void ResizeInlineArray(ArrayValue& array, double count, uint32_t elementWidth)
{
    int32_t n = CheckedCount(count);
    ArrayValue fresh = CreateArray(n, elementWidth);
    ReleaseBlock(array);
    array = fresh;
}

void ReleaseArray(ArrayValue array, ElementOwnership ownership)
{
    if (!array) return;
    if (ownership == ElementOwnership::OwnsElements) {
        void** elements = ArrayElements<void*>(array);
        int32_t count = ArrayElementCount(array);
        for (int32_t i = 0; i < count; ++i) ReleaseBlock(elements[i]);
    }
    ReleaseBlock(array);
}

void ReplaceArray(ArrayValue& variable, ArrayValue fresh, ElementOwnership ownership)
{
    ReleaseArray(variable, ownership);
    variable = fresh;
}
