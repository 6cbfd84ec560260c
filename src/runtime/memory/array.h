// ArrayValue: one runtime block {dimensionCount, dimensionSize[dimensionCount], elements...}.
// Program code indexes from 1 and every access is bounds-tested.
#pragma once

#include <cstdint>

struct ArrayHeader {
    uint32_t dimensionCount;
};
using ArrayValue = ArrayHeader*;

// Texts and records are owned through their element pointers; integers and bytes are inline.
enum class ElementOwnership { OwnsElements, Inline };

// Product of the dimension sizes; 0 for null, for no dimensions or for any size 0.
int32_t ArrayElementCount(const ArrayHeader* array);

// The start of the elements field.
void* ArrayElementsAddress(ArrayValue array);

template <class T>
T* ArrayElements(ArrayValue array)
{
    return static_cast<T*>(ArrayElementsAddress(array));
}

// Runtime error 4 below index 1, 1 beyond the last element; context the first element's address.
void CheckArrayIndex(ArrayValue array, int32_t index);

// Element index (1-based) after the bounds test.
template <class T>
T& ArrayElementAt(ArrayValue array, int32_t index)
{
    CheckArrayIndex(array, index);
    return ArrayElements<T>(array)[index - 1];
}

// The empty one-dimensional array {1, 0}.
ArrayValue CreateEmptyArray();

// A one-dimensional array of count zero-filled elements of elementWidth bytes; a block of 4 GiB or
// more ends the program by the out-of-memory box.
ArrayValue CreateArray(int32_t count, uint32_t elementWidth);

// Re-dimensions to count elements (truncated toward zero; runtime error 10 when negative),
// keeping the records: the first elements move over, those beyond count are released and
// new ones are fresh zero-filled blocks of recordSize bytes.
void ResizeRecordArray(ArrayValue& array, double count, uint32_t recordSize);

// Re-dimensions to count inline elements, all of them zero afterwards.
void ResizeInlineArray(ArrayValue& array, double count, uint32_t elementWidth);

// Releases the elements (when owned) in index order, then the block.
void ReleaseArray(ArrayValue array, ElementOwnership ownership);

// Stores a freshly built array: the variable's old array is released first.
void ReplaceArray(ArrayValue& variable, ArrayValue fresh, ElementOwnership ownership);
