// Reading the real clipboard back, format by format, and setting it without the code under test.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The CF_TEXT bytes; none when the clipboard cannot be opened or holds no CF_TEXT.
std::optional<std::string> ClipboardText();
// The CF_UNICODETEXT characters; none as for ClipboardText.
std::optional<std::wstring> ClipboardUnicodeText();
// The CF_LOCALE identifier; none as for ClipboardText.
std::optional<DWORD> ClipboardLocale();
// The process whose window owns the clipboard; 0 when it has no owner.
DWORD ClipboardOwnerProcess();

// Empties the clipboard and places bytes (and a NUL) in format; false when that failed.
bool PlaceOnClipboard(UINT format, const std::string& bytes);

// Owns the clipboard (holding "before" as CF_TEXT) through a window of this thread that closes
// the clipboard when told its data is going away. That message comes inside the next
// EmptyClipboard of this thread, so a copy made then finds the clipboard closed when it hands
// over its data: the one way to have SetClipboardData refuse it for real.
class RefusingClipboardOwner {
public:
    RefusingClipboardOwner();
    ~RefusingClipboardOwner();
    RefusingClipboardOwner(const RefusingClipboardOwner&) = delete;
    RefusingClipboardOwner& operator=(const RefusingClipboardOwner&) = delete;

    // True once the window owns the clipboard.
    bool owning() const { return owning_; }

private:
    HWND window_ = nullptr;
    bool owning_ = false;
};

// A text of 'a's as big as the address space allows, to a quarter, so that no copy of twice its
// size can be had beside it in this 32-bit process; null when not even a small one fits.
class TextTooBigToCopy {
public:
    TextTooBigToCopy();
    ~TextTooBigToCopy();
    TextTooBigToCopy(const TextTooBigToCopy&) = delete;
    TextTooBigToCopy& operator=(const TextTooBigToCopy&) = delete;

    const char* c_str() const { return text_; }
    SIZE_T size() const { return size_; }

private:
    char* text_ = nullptr;
    SIZE_T size_ = 0;
};
