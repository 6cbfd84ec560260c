// ShowMessage: a message box without owner whose content may be a value of any kind.
#include "runtime/show_message.h"

#include "runtime/format_value.h"
#include "runtime/system_seam.h"

int32_t ShowMessage(const TaggedValue& content, int32_t style, bool styleGiven, const char* title, bool titleGiven)
{
    const MessageText text = FormatValueForMessage(content);
    const char* caption = titleGiven ? (title ? title : "") : "信息";
    // MessageBoxA gives 0 when the box cannot be shown, so that failure comes out as -1.
    const int pressed = CurrentSystemSeam().messageBox(nullptr, text.get() ? text.get() : "", caption,
                                                        styleGiven ? static_cast<UINT>(style) : 0);
    return pressed - 1;
}
