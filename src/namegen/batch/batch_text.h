// A text gathered piece by piece in one runtime block that grows geometrically.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/text/owned_text.h"

// Joining each piece onto the whole text would copy the whole text once per piece; this keeps
// room to spare and copies only when the room runs out, doubling it.
class BatchText {
public:
    BatchText() = default;
    BatchText(const BatchText&) = delete;
    BatchText& operator=(const BatchText&) = delete;
    ~BatchText() { ReleaseBlock(text_); }

    // Makes room for at least capacity bytes of text in all; false, with the text as it was,
    // when that memory cannot be had.
    bool TryReserve(uint64_t capacity);

    void Append(const char* bytes, uint32_t count)
    {
        if (!text_ || capacity_ - length_ < count) Grow(count);
        std::memcpy(text_ + length_, bytes, count);
        length_ += count;
        text_[length_] = '\0';
    }

    // At least count bytes of room at the end of the text, to write and then Commit.
    char* Room(uint32_t count)
    {
        if (!text_ || capacity_ - length_ < count) Grow(count);
        return text_ + length_;
    }

    // Makes count bytes written into Room part of the text.
    void Commit(uint32_t count) { length_ += count; }

    uint32_t length() const { return length_; }

    // The text gathered so far (an allocated empty text when nothing was appended); the batch
    // starts again empty.
    OwnedText Take();

private:
    void Grow(uint32_t count);

    TextValue text_ = nullptr;  // a runtime block of capacity_ + 1 bytes, NUL after the text
    uint32_t length_ = 0;
    uint32_t capacity_ = 0;
};
