// SetClipboardText: text placed on the clipboard as CF_TEXT.
#include "runtime/clipboard.h"

#include <windows.h>

#include <cstring>

#include "runtime/text.h"

namespace {

// The text and its NUL in movable global memory; null when it cannot be had.
HGLOBAL GlobalCopy(const char* text)
{
    const SIZE_T size = static_cast<SIZE_T>(TextLength(text)) + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!memory) return nullptr;
    void* bytes = GlobalLock(memory);
    if (!bytes) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(bytes, text, size);
    GlobalUnlock(memory);
    return memory;
}

}  // namespace

int32_t SetClipboardText(const char* text)
{
    if (!text) return 0;
    if (!OpenClipboard(nullptr)) return 0;
    EmptyClipboard();
    int32_t placed = 0;
    if (HGLOBAL memory = GlobalCopy(text)) {
        // The system owns the memory only once it has accepted it.
        if (SetClipboardData(CF_TEXT, memory))
            placed = 1;
        else
            GlobalFree(memory);
    }
    CloseClipboard();
    return placed;
}
