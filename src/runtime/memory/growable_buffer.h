// A byte buffer whose storage is one pool block while it fits, a heap block beyond that.
#pragma once

#include <cstdint>

#include "runtime/memory/small_block_pool.h"

class GrowableBuffer {
public:
    explicit GrowableBuffer(SmallBlockPool& pool = ProgramSmallBlockPool()) : pool_(&pool) {}
    GrowableBuffer(const GrowableBuffer&) = delete;
    GrowableBuffer& operator=(const GrowableBuffer&) = delete;
    ~GrowableBuffer() { Release(); }

    // Each reports false when the heap refuses; the buffer is then unchanged.
    bool Reserve(uint32_t n);
    bool Resize(uint32_t n);
    bool AppendWord(uint32_t word);
    bool AppendBytes(const void* source, int32_t count);  // null source appends zero bytes
    void Release();

    uint8_t* data() const { return data_; }
    uint32_t capacity() const { return capacity_; }
    uint32_t size() const { return size_; }
    bool InPool() const { return data_ && pool_->Owns(data_); }

private:
    static constexpr uint32_t slack = 128;         // room added to every heap block
    static constexpr uint32_t shrinkTolerance = 256;  // a heap block keeps its storage within this

    SmallBlockPool* pool_;
    uint8_t* data_ = nullptr;
    uint32_t capacity_ = 0;
    uint32_t size_ = 0;
};
