// Array layout, bounds-tested access, re-dimensioning and release.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/memory/array.h"
#include "runtime/memory/heap_block.h"
#include "runtime/text/text.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/heap_census.h"

namespace {

uint32_t FirstElementAddress(ArrayValue array)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ArrayElementsAddress(array)));
}

std::string ErrorText(int code, uint32_t context)
{
    char text[128];
    wsprintfA(text, "program internal error number is %d. (0x%Xh)", code, context);
    return text;
}

TEST(Array, EmptyArrayIsOneDimensionOfSizeZero)
{
    ArrayValue empty = CreateEmptyArray();
    auto words = reinterpret_cast<uint32_t*>(empty);
    EXPECT_EQ(words[0], 1u);
    EXPECT_EQ(words[1], 0u);
    EXPECT_EQ(HeapSize(RuntimeHeap(), 0, empty), 8u);
    EXPECT_EQ(ArrayElementCount(empty), 0);
    EXPECT_EQ(ArrayElementCount(nullptr), 0);
    ReleaseArray(empty, ElementOwnership::Inline);
}

TEST(Array, ElementCountIsTheProductOfTheDimensions)
{
    uint32_t twoByThree[] = {2, 2, 3, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ArrayElementCount(reinterpret_cast<ArrayValue>(twoByThree)), 6);
    uint32_t withZero[] = {3, 4, 0, 5};
    EXPECT_EQ(ArrayElementCount(reinterpret_cast<ArrayValue>(withZero)), 0);
    uint32_t noDimensions[] = {0};
    EXPECT_EQ(ArrayElementCount(reinterpret_cast<ArrayValue>(noDimensions)), 0);
}

TEST(Array, AccessIsOneBasedAndBoundsTested)
{
    ArrayValue array = CreateArray(3, 4);
    ArrayElements<int32_t>(array)[0] = 11;
    ArrayElements<int32_t>(array)[2] = 33;
    EXPECT_EQ(ArrayElementAt<int32_t>(array, 1), 11);
    EXPECT_EQ(ArrayElementAt<int32_t>(array, 3), 33);

    struct Case {
        int32_t index;
        int code;
    };
    static const Case outside[] = {{0, 4}, {-1, 4}, {4, 1}, {1000, 1}};
    for (const Case& c : outside) {
        SCOPED_TRACE(c.index);
        FatalCapture capture;
        EXPECT_THROW(ArrayElementAt<int32_t>(array, c.index), ProcessExit);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_EQ(capture.boxes()[0].text, ErrorText(c.code, FirstElementAddress(array)));
    }
    ReleaseArray(array, ElementOwnership::Inline);

    ArrayValue empty = CreateEmptyArray();
    FatalCapture capture;
    EXPECT_THROW(ArrayElementAt<TextValue>(empty, 1), ProcessExit);
    EXPECT_EQ(capture.boxes().at(0).text, ErrorText(1, FirstElementAddress(empty)));
    ReleaseArray(empty, ElementOwnership::OwnsElements);
}

TEST(Array, GrowingARecordArrayKeepsItsRecordsAndAddsZeroFilledOnes)
{
    int before = LiveHeapBlocks();
    ArrayValue records = CreateEmptyArray();
    ResizeRecordArray(records, 1, 84);
    void* first = ArrayElements<void*>(records)[0];
    ResizeRecordArray(records, 2, 84);
    ASSERT_EQ(ArrayElementCount(records), 2);
    EXPECT_EQ(ArrayElements<void*>(records)[0], first);
    auto second = static_cast<unsigned char*>(ArrayElements<void*>(records)[1]);
    ASSERT_GE(HeapSize(RuntimeHeap(), 0, second), 84u);
    for (int i = 0; i < 84; ++i) ASSERT_EQ(second[i], 0);
    EXPECT_EQ(LiveHeapBlocks(), before + 3);

    ResizeRecordArray(records, 1, 84);  // the second record is released
    EXPECT_EQ(ArrayElements<void*>(records)[0], first);
    EXPECT_EQ(LiveHeapBlocks(), before + 2);

    ReleaseArray(records, ElementOwnership::OwnsElements);
    EXPECT_EQ(LiveHeapBlocks(), before);
}

TEST(Array, ResizingAnInlineArrayZeroesIt)
{
    ArrayValue bytes = CreateArray(4, 1);
    ArrayElements<uint8_t>(bytes)[0] = 7;
    ResizeInlineArray(bytes, 6.7, 1);
    ASSERT_EQ(ArrayElementCount(bytes), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ArrayElements<uint8_t>(bytes)[i], 0);
    ReleaseArray(bytes, ElementOwnership::Inline);
}

TEST(Array, NegativeSizeIsRuntimeError10)
{
    ArrayValue records = CreateEmptyArray();
    {
        FatalCapture capture;
        EXPECT_THROW(ResizeRecordArray(records, -1, 8), ProcessExit);
        EXPECT_EQ(capture.boxes().at(0).text, ErrorText(10, 0));
    }
    {
        FatalCapture capture;
        EXPECT_THROW(ResizeInlineArray(records, -0.5 - 1, 4), ProcessExit);
        EXPECT_EQ(capture.boxes().at(0).text, ErrorText(10, 0));
    }
    ReleaseArray(records, ElementOwnership::OwnsElements);
}

// 8 + count * width computed in 32 bits would wrap to 8 bytes here, and the elements would lie
// past the block.
TEST(Array, ASizeBeyond32BitsIsOutOfMemory)
{
    static const struct {
        double count;
        uint32_t width;
    } cases[] = {{0x40000000, 4}, {0x20000000, 8}, {0x7FFFFFFF, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " elements of " << c.width);
        ArrayValue array = CreateEmptyArray();
        {
            FatalCapture capture;
            EXPECT_THROW(ResizeInlineArray(array, c.count, c.width), ProcessExit);
            ASSERT_EQ(capture.boxes().size(), 1u);
            EXPECT_EQ(capture.boxes()[0].text, Gbk(u8"内存不足"));
        }
        ReleaseArray(array, ElementOwnership::Inline);
    }
}

TEST(Array, ReleaseAndReplaceFreeOwnedElementsOnly)
{
    int before = LiveHeapBlocks();
    ArrayValue texts = CreateArray(3, 4);
    ArrayElements<TextValue>(texts)[0] = CopyText("one");
    ArrayElements<const char*>(texts)[1] = "constant";
    ArrayElements<TextValue>(texts)[2] = nullptr;
    EXPECT_EQ(LiveHeapBlocks(), before + 2);

    ArrayValue fresh = CreateArray(1, 4);
    ArrayElements<TextValue>(fresh)[0] = CopyText("two");
    ReplaceArray(texts, fresh, ElementOwnership::OwnsElements);
    EXPECT_EQ(texts, fresh);
    EXPECT_EQ(LiveHeapBlocks(), before + 2);

    ReleaseArray(texts, ElementOwnership::OwnsElements);
    EXPECT_EQ(LiveHeapBlocks(), before);
}

}  // namespace
