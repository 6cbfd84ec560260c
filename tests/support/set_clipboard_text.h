// The clipboard copy as a logical, for tests that only ask whether the text went on.
#pragma once

#include <cstdint>

// PlaceClipboardText as a logical: 1 when the text was placed, 0 when not.
int32_t SetClipboardText(const char* text);
