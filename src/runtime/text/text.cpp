// Length, comparison, joining and copying of texts.
#include "runtime/text/text.h"

#include <cstring>

#include "runtime/fatal/runtime_error.h"
#include "runtime/memory/heap_block.h"

int32_t TextLength(const char* text) { return text ? static_cast<int32_t>(std::strlen(text)) : 0; }

int32_t CompareTexts(const char* a, const char* b)
{
    if (!a) return (!b || !*b) ? 0 : -1;
    if (!b) return *a ? 1 : 0;
    auto x = reinterpret_cast<const unsigned char*>(a);
    auto y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        if (*x != *y) return *x < *y ? -1 : 1;
        if (!*x) return 0;
    }
}

TextValue ConcatTexts(int32_t count, const char* const* texts)
{
    // Summed in 64 bits: a total past 32 bits would wrap to a small block that the copies overrun.
    uint64_t total = 0;
    for (int32_t i = 0; i < count; ++i) total += static_cast<uint32_t>(TextLength(texts[i]));
    if (total + 1 > UINT32_MAX) ReportOutOfMemory();
    auto result = static_cast<char*>(AllocateBlock(static_cast<uint32_t>(total + 1)));
    char* end = result;
    for (int32_t i = 0; i < count; ++i) {
        int32_t length = TextLength(texts[i]);
        if (length) std::memcpy(end, texts[i], length);
        end += length;
    }
    *end = '\0';
    return result;
}

TextValue ConcatTexts(std::initializer_list<const char*> texts)
{
    return ConcatTexts(static_cast<int32_t>(texts.size()), texts.begin());
}

TextValue CopyBytes(const char* source, int32_t count)
{
    auto copy = static_cast<char*>(AllocateBlock(count + 1));
    if (count > 0) std::memcpy(copy, source, count);
    return copy;
}

TextValue CopyText(const char* text) { return text ? CopyBytes(text, TextLength(text)) : nullptr; }

TextValue TextFromAddress(uintptr_t address)
{
    auto source = reinterpret_cast<const char*>(address);
    if (!source || !*source) return nullptr;
    return CopyText(source);
}
