// Placing text on the clipboard.
#pragma once

#include <cstdint>

// Puts text on the clipboard as CF_TEXT: 1 when it was placed, 0 when not (null text, or the
// clipboard could not be opened or given the memory).
int32_t SetClipboardText(const char* text);
