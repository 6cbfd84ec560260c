// Packing a book's resolved pairs with the places of their citations.
#include "namegen/books/packed_pairs.h"

std::unique_ptr<const PackedPairs> PackedPairs::Pack(const ResolvedTable& table, std::string_view cited)
{
    std::unique_ptr<PackedPairs> packed(new PackedPairs(cited.data()));
    packed->pairs_.reserve(table.size());
    for (uint32_t position = 0; position < table.size(); ++position) {
        const ResolvedEntry& entry = table[position];
        const std::string_view verse = entry.verse;
        if (entry.text.length != sizeof(PackedPair::text) || verse.data() < cited.data()) return nullptr;
        const auto start = static_cast<size_t>(verse.data() - cited.data());
        const size_t length = verse.size() + lineEndLength;
        const size_t readable = (length + VerseStep - 1) / VerseStep * VerseStep;
        if (start % VerseStep || start / VerseStep > startMask || length >> (32 - lengthShift) ||
            start + readable > cited.size() || cited.substr(start + verse.size(), lineEndLength) != "\r\n")
            return nullptr;
        PackedPair& pair = packed->pairs_.emplace_back();
        std::memcpy(pair.text, entry.text.text, sizeof pair.text);
        pair.citation = static_cast<uint32_t>(start / VerseStep) | static_cast<uint32_t>(length) << lengthShift;
    }
    return packed;
}
