// ShowMessage: a message box without owner whose content may be a value of any kind.
#include "runtime/system/show_message.h"

#include "runtime/text/format_value.h"
#include "runtime/text/gbk_wide.h"
#include "runtime/fatal/system_seam.h"

int32_t ShowMessage(const TaggedValue& content, int32_t style, bool styleGiven, const char* title, bool titleGiven)
{
    const MessageText text = FormatValueForMessage(content);
    const char* caption = titleGiven ? (title ? title : "") : "信息";
    return ShowWideMessage(WideFromGbk(text.get() ? text.get() : ""), styleGiven ? style : 0, caption);
}

int32_t ShowWideMessage(const std::wstring& text, int32_t style, const char* title)
{
    // MessageBoxW gives 0 when the box cannot be shown, so that failure comes out as -1.
    const int pressed = CurrentSystemSeam().messageBox(nullptr, text.c_str(), WideFromGbk(title ? title : "").c_str(),
                                                        static_cast<UINT>(style));
    return pressed - 1;
}
