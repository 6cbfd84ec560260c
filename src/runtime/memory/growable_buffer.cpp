// GrowableBuffer: pool block first, heap block with slack beyond it.
#include "runtime/memory/growable_buffer.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "runtime/memory/heap_block.h"

namespace {
constexpr uint32_t largestRequest = 0xFFFFFFFFu - 128;
}

bool GrowableBuffer::Reserve(uint32_t n)
{
    if (data_) return Resize(n);
    if (n == 0) return true;
    if (n <= SmallBlockPool::blockSize) {
        if (uint8_t* block = pool_->Take()) {
            data_ = block;
            capacity_ = SmallBlockPool::blockSize;
            size_ = n;
            return true;
        }
    }
    if (n > largestRequest) return false;
    auto block = static_cast<uint8_t*>(HeapAlloc(RuntimeHeap(), 0, n + slack));
    if (!block) return false;
    data_ = block;
    capacity_ = n + slack;
    size_ = n;
    return true;
}

bool GrowableBuffer::Resize(uint32_t n)
{
    if (n == 0) {
        Release();
        return true;
    }
    if (!data_) return Reserve(n);
    bool inPool = InPool();
    if (capacity_ >= n && (inPool || capacity_ - n <= shrinkTolerance)) {
        size_ = n;
        return true;
    }
    if (n > largestRequest) return false;
    uint8_t* block;
    if (inPool) {
        block = static_cast<uint8_t*>(HeapAlloc(RuntimeHeap(), 0, n + slack));
        if (!block) return false;
        std::memcpy(block, data_, std::min(n, size_));
        pool_->Give(data_);
    } else {
        block = static_cast<uint8_t*>(HeapReAlloc(RuntimeHeap(), 0, data_, n + slack));
        if (!block) return false;
    }
    data_ = block;
    capacity_ = n + slack;
    size_ = n;
    return true;
}

bool GrowableBuffer::AppendWord(uint32_t word)
{
    if (capacity_ - size_ >= 4) {
        std::memcpy(data_ + size_, &word, 4);
        size_ += 4;
        return true;
    }
    return AppendBytes(&word, 4);
}

bool GrowableBuffer::AppendBytes(const void* source, int32_t count)
{
    if (count <= 0) return true;
    uint32_t end = size_;
    if (static_cast<uint32_t>(count) > largestRequest - size_) return false;
    if (!Resize(size_ + count)) return false;
    if (source)
        std::memcpy(data_ + end, source, count);
    else
        std::memset(data_ + end, 0, count);
    return true;
}

void GrowableBuffer::Release()
{
    if (!data_) return;
    if (InPool())
        pool_->Give(data_);
    else
        HeapFree(RuntimeHeap(), 0, data_);
    data_ = nullptr;
    capacity_ = 0;
    size_ = 0;
}
