// PlaceClipboardText: GBK text with its Unicode form and its locale, under an owner of our own.
#include "runtime/system/clipboard.h"

#include <windows.h>

#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "runtime/text/gbk_wide.h"
#include "runtime/text/text.h"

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
    static const wchar_t className[] = L"ToviraClipboardOwner";
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    // A second registration fails with ERROR_CLASS_ALREADY_EXISTS, which is as good.
    RegisterClassW(&windowClass);
    owner = CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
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

// The text in UTF-16, NUL included.
HGLOBAL UnicodeCopy(std::wstring_view unicode)
{
    const SIZE_T bytes = unicode.size() * sizeof(wchar_t);
    return GlobalCopy(bytes + sizeof(wchar_t), [&](void* chars) {
        std::memcpy(chars, unicode.data(), bytes);  // the NUL is the zeroed memory's
        return true;
    });
}

struct ClipboardData {
    UINT format;
    HGLOBAL memory;
};

}  // namespace

ClipboardResult PlaceClipboardText(const char* text)
{
    if (!text) return ClipboardResult::NoText;
    std::wstring unicode;
    try {
        unicode = WideFromGbk(text);
    } catch (const std::bad_alloc&) {
        return ClipboardResult::NoMemory;  // as when the clipboard's own copies cannot be had
    }
    return PlaceClipboardText(text, unicode);
}

ClipboardResult PlaceClipboardText(const char* text, std::wstring_view unicode)
{
    if (!text) return ClipboardResult::NoText;
    const int length = TextLength(text);
    // Everything is prepared before the clipboard is opened, so a shortage leaves it untouched.
    // The largest first: a text too big for its Unicode copy fails before the others are made.
    ClipboardData data[] = {
        {CF_UNICODETEXT, UnicodeCopy(unicode)},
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
