// Move-only owners for runtime blocks, for code above the runtime.
#pragma once

#include <utility>

#include "runtime/memory/array.h"
#include "runtime/memory/heap_block.h"
#include "runtime/text/text.h"

// Holds one TextValue and releases it with ReleaseBlock.
class OwnedText {
public:
    OwnedText() = default;
    explicit OwnedText(TextValue text) : text_(text) {}
    OwnedText(const OwnedText&) = delete;
    OwnedText& operator=(const OwnedText&) = delete;
    OwnedText(OwnedText&& other) noexcept : text_(other.release()) {}
    OwnedText& operator=(OwnedText&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~OwnedText() { ReleaseBlock(text_); }

    TextValue get() const { return text_; }
    // Never null: the empty text stands for null.
    const char* c_str() const { return text_ ? text_ : ""; }
    int32_t length() const { return TextLength(text_); }
    TextValue release() { return std::exchange(text_, nullptr); }
    void reset(TextValue text = nullptr) { ReleaseBlock(std::exchange(text_, text)); }

private:
    TextValue text_ = nullptr;
};

// Holds one ArrayValue and releases it, with its elements when they are owned.
class OwnedArray {
public:
    OwnedArray(ArrayValue array, ElementOwnership ownership) : array_(array), ownership_(ownership) {}
    OwnedArray(const OwnedArray&) = delete;
    OwnedArray& operator=(const OwnedArray&) = delete;
    OwnedArray(OwnedArray&& other) noexcept
        : array_(std::exchange(other.array_, nullptr)), ownership_(other.ownership_) {}
    OwnedArray& operator=(OwnedArray&&) = delete;
    ~OwnedArray() { ReleaseArray(array_, ownership_); }

    ArrayValue get() const { return array_; }
    int32_t count() const { return ArrayElementCount(array_); }
    ArrayValue release() { return std::exchange(array_, nullptr); }

private:
    ArrayValue array_;
    ElementOwnership ownership_;
};
