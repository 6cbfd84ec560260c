// PlaceClipboardText: GBK text with its Unicode form and its locale, under an owner of our own.
#include "runtime/clipboard.h"

#include <windows.h>

#include <cstring>
#include <iterator>

#include "runtime/text.h"

namespace {

constexpr DWORD ChineseSimplified = 0x0804;

// A message-only window of this process as the clipboard's owner: after OpenClipboard(NULL),
// EmptyClipboard leaves the clipboard without owner and Windows then refuses SetClipboardData.
// Made on first use on the calling (the user-interface) thread; it lives until the process ends,
// so that what was copied keeps an owner as long as the program runs.
HWND ClipboardOwner()
{
    static HWND owner = nullptr;
    if (owner && IsWindow(owner)) return owner;
    static const char className[] = "ToviraClipboardOwner";
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    // A second registration fails with ERROR_CLASS_ALREADY_EXISTS, which is as good.
    RegisterClassA(&windowClass);
    owner = CreateWindowExA(0, className, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    return owner;
}

// Movable global memory of size bytes, filled by fill(bytes); null when it cannot be had.
template <class Fill>
HGLOBAL GlobalCopy(SIZE_T size, Fill fill)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!memory) return nullptr;
    void* bytes = GlobalLock(memory);
    if (!bytes || !fill(bytes)) {
        if (bytes) GlobalUnlock(memory);
        GlobalFree(memory);
        return nullptr;
    }
    GlobalUnlock(memory);
    return memory;
}

// The text in UTF-16, NUL included. A GBK byte sequence never gives more UTF-16 units than it
// has bytes, so the memory is taken at that bound (failing early for a text too big) and then
// shrunk to what the conversion wrote.
HGLOBAL UnicodeCopy(const char* text, int length)
{
    const int units = length + 1;
    int written = 0;
    HGLOBAL memory = GlobalCopy(SIZE_T(units) * sizeof(wchar_t), [&](void* chars) {
        written = MultiByteToWideChar(GbkCodePage, 0, text, units, static_cast<wchar_t*>(chars), units);
        return written > 0;
    });
    // Shrinking in place; when it cannot be done the larger block serves as well.
    if (memory && written < units)
        if (HGLOBAL smaller = GlobalReAlloc(memory, SIZE_T(written) * sizeof(wchar_t), GMEM_MOVEABLE))
            memory = smaller;
    return memory;
}

struct ClipboardData {
    UINT format;
    HGLOBAL memory;
};

}  // namespace

ClipboardResult PlaceClipboardText(const char* text)
{
    if (!text) return ClipboardResult::NoText;
    const int length = TextLength(text);
    // Everything is prepared before the clipboard is opened, so a shortage leaves it untouched.
    // The largest first: a text too big for its Unicode copy fails before the others are made.
    ClipboardData data[] = {
        {CF_UNICODETEXT, UnicodeCopy(text, length)},
        {CF_TEXT, GlobalCopy(SIZE_T(length) + 1,
                             [&](void* bytes) {
                                 std::memcpy(bytes, text, SIZE_T(length) + 1);
                                 return true;
                             })},
        {CF_LOCALE, GlobalCopy(sizeof ChineseSimplified,
                               [](void* locale) {
                                   std::memcpy(locale, &ChineseSimplified, sizeof ChineseSimplified);
                                   return true;
                               })},
    };
    auto freeFrom = [&](size_t first) {
        for (size_t i = first; i < std::size(data); ++i)
            if (data[i].memory) GlobalFree(data[i].memory);
    };
    HWND owner = ClipboardOwner();
    for (const ClipboardData& d : data) {
        if (!d.memory || !owner) {
            freeFrom(0);
            return ClipboardResult::NoMemory;
        }
    }
    if (!OpenClipboard(owner)) {
        freeFrom(0);
        return ClipboardResult::Busy;
    }
    EmptyClipboard();
    for (size_t i = 0; i < std::size(data); ++i) {
        // The system owns the memory only once it has accepted it.
        if (!SetClipboardData(data[i].format, data[i].memory)) {
            const DWORD error = GetLastError();
            freeFrom(i);
            CloseClipboard();
            SetLastError(error);
            return ClipboardResult::Refused;
        }
    }
    CloseClipboard();
    return ClipboardResult::Placed;
}
