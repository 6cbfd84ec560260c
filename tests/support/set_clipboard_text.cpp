// SetClipboardText over the runtime's PlaceClipboardText.
#include "support/set_clipboard_text.h"

#include "runtime/system/clipboard.h"

int32_t SetClipboardText(const char* text) { return PlaceClipboardText(text) == ClipboardResult::Placed ? 1 : 0; }
