// ShowNotice through the runtime's message box.
#include "app/form/notice.h"

#include "runtime/system/show_message.h"

void ShowNotice(const char* text, int32_t style) { ShowMessage(TaggedText(text), style, true, "提示", true); }

void ShowWideNotice(const std::wstring& text, int32_t style) { ShowWideMessage(text, style, "提示"); }
