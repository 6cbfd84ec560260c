// Reading and setting the clipboard for tests.
#include "support/clipboard_contents.h"

#include <cstring>

namespace {

// The data of format while the clipboard is open, handed to read; none when absent.
template <class Value, class Read>
std::optional<Value> ReadFormat(UINT format, Read read)
{
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<Value> value;
    if (HANDLE memory = GetClipboardData(format)) {
        if (const void* bytes = GlobalLock(memory)) {
            value = read(bytes);
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return value;
}

constexpr char refusingClassName[] = "ToviraRefusingClipboardOwner";

LRESULT CALLBACK RefusingOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROYCLIPBOARD) CloseClipboard();
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

std::optional<std::string> ClipboardText()
{
    return ReadFormat<std::string>(CF_TEXT, [](const void* bytes) { return std::string(static_cast<const char*>(bytes)); });
}

std::optional<std::wstring> ClipboardUnicodeText()
{
    return ReadFormat<std::wstring>(CF_UNICODETEXT,
                                    [](const void* chars) { return std::wstring(static_cast<const wchar_t*>(chars)); });
}

std::optional<DWORD> ClipboardLocale()
{
    return ReadFormat<DWORD>(CF_LOCALE, [](const void* id) { return *static_cast<const DWORD*>(id); });
}

DWORD ClipboardOwnerProcess()
{
    DWORD process = 0;
    if (HWND owner = GetClipboardOwner()) GetWindowThreadProcessId(owner, &process);
    return process;
}

bool PlaceOnClipboard(UINT format, const std::string& bytes)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    if (!memory) return false;
    std::memcpy(GlobalLock(memory), bytes.c_str(), bytes.size() + 1);
    GlobalUnlock(memory);
    // A window of this thread owns what is placed: with no owner Windows refuses the data.
    static HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(format, memory) != nullptr;
    if (!placed) GlobalFree(memory);
    CloseClipboard();
    return placed;
}

RefusingClipboardOwner::RefusingClipboardOwner()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &RefusingOwnerProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = refusingClassName;
    RegisterClassA(&windowClass);  // already there from an earlier owner is as good
    window_ = CreateWindowExA(0, refusingClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!window_ || !OpenClipboard(window_)) return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 7);
    std::memcpy(GlobalLock(memory), "before", 7);
    GlobalUnlock(memory);
    owning_ = SetClipboardData(CF_TEXT, memory) != nullptr;
    if (!owning_) GlobalFree(memory);
    CloseClipboard();
}

RefusingClipboardOwner::~RefusingClipboardOwner()
{
    if (window_) DestroyWindow(window_);
}

TextTooBigToCopy::TextTooBigToCopy()
{
    // Each try asks for three quarters of the last: the first block given is more than half
    // the biggest free one, so twice it is surely not there.
    SIZE_T size = SIZE_T(1) << 31;
    while (!text_ && size > (SIZE_T(16) << 20)) {
        size = size / 4 * 3;
        text_ = static_cast<char*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    }
    if (!text_) return;
    size_ = size - 1;
    std::memset(text_, 'a', size_);  // the last byte stays the NUL the system zeroed
}

TextTooBigToCopy::~TextTooBigToCopy()
{
    if (text_) VirtualFree(text_, 0, MEM_RELEASE);
}
