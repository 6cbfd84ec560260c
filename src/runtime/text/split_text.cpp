// SplitText: walks GBK by characters and collects pieces in a GrowableBuffer.
#include "runtime/text/split_text.h"

#include <cstring>

#include "runtime/text/gbk_walk.h"
#include "runtime/memory/growable_buffer.h"
#include "runtime/memory/heap_block.h"
#include "runtime/fatal/runtime_error.h"
#include "runtime/text/text.h"

namespace {

void AppendPiece(GrowableBuffer& pieces, const char* start, int32_t length)
{
    TextValue piece = CopyBytes(start, length);
    if (!pieces.AppendWord(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(piece)))) {
        ReleaseBlock(piece);
        ReportOutOfMemory();
    }
}

ArrayValue BuildArray(const GrowableBuffer& pieces)
{
    int32_t count = static_cast<int32_t>(pieces.size() / 4);
    ArrayValue array = CreateArray(count, 4);
    if (count) std::memcpy(ArrayElementsAddress(array), pieces.data(), pieces.size());
    return array;
}

}  // namespace

ArrayValue SplitText(const char* text, const char* separator, bool separatorGiven, int32_t limit,
                     bool limitGiven)
{
    if (!separatorGiven) separator = ",";
    if (limitGiven && limit < 0) limit = 0;

    GrowableBuffer pieces;
    int32_t length = TextLength(text);
    if (length == 0 || (limitGiven && limit == 0)) return BuildArray(pieces);

    int32_t separatorLength = TextLength(separator);
    if (separatorLength == 0) {
        AppendPiece(pieces, text, length);
        return BuildArray(pieces);
    }

    int32_t p = 0;
    int32_t s = 0;
    while (length - p >= separatorLength) {
        if (std::memcmp(text + p, separator, separatorLength) == 0) {
            AppendPiece(pieces, text + s, p - s);
            p += separatorLength;
            s = p;
            if (limitGiven && --limit == 0) return BuildArray(pieces);
        } else {
            p = static_cast<int32_t>(NextGbkCharacter(text, p, length));
        }
    }
    if (length - s > 0) AppendPiece(pieces, text + s, length - s);
    return BuildArray(pieces);
}
