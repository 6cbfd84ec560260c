// Placing text on the clipboard.
#pragma once

#include <cstdint>
#include <string_view>

// How an attempt to place text on the clipboard ended.
enum class ClipboardResult : int32_t {
    Placed,    // the text is on the clipboard
    NoText,    // a null text: nothing was tried
    Busy,      // another program holds the clipboard open; it is unchanged
    NoMemory,  // the copies could not be had (memory, or the owner window); it is unchanged
    Refused,   // the system would not take the data; what it held before is gone
};

// Puts GBK text on the clipboard as CF_TEXT (the bytes as given), beside CF_UNICODETEXT made from
// it with code page 936 and CF_LOCALE 0x0804, so that Unicode programs read it right whatever
// the user's keyboard layout. The clipboard is opened with a window of this process as owner.
ClipboardResult PlaceClipboardText(const char* text);

// The same with the Unicode form given: a window's own text, which may hold characters that the
// GBK text writes "?".
ClipboardResult PlaceClipboardText(const char* text, std::wstring_view unicode);
