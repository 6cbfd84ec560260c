// CopyNameList and its notices.
#include "app/form/name_list_copy.h"

#include <windows.h>

#include "app/form/notice.h"
#include "runtime/system/clipboard.h"

namespace {

const char CopiedNotice[] = "姓名列表已经复制到剪辑板。";
const char ClipboardBusyNotice[] = "复制失败：剪贴板正被其他程序使用，请稍后再试。";
const char ClipboardNoMemoryNotice[] = "复制失败：内存不足，列表没有复制到剪贴板。";
const char ClipboardRefusedNotice[] = "复制失败：剪贴板没有接受列表，请再试一次。";

void ShowCopyOutcome(ClipboardResult result)
{
    // Each way a copy can fail has its own notice, so the user knows whether waiting helps.
    switch (result) {
    case ClipboardResult::Placed:
        return ShowNotice(CopiedNotice, MB_ICONINFORMATION);
    case ClipboardResult::Busy:
        return ShowNotice(ClipboardBusyNotice, MB_ICONWARNING);
    case ClipboardResult::NoMemory:
        return ShowNotice(ClipboardNoMemoryNotice, MB_ICONWARNING);
    case ClipboardResult::NoText:  // not reached: an absent list is copied as the empty text
    case ClipboardResult::Refused:
        return ShowNotice(ClipboardRefusedNotice, MB_ICONWARNING);
    }
}

}  // namespace

void CopyNameList(const char* listText) { ShowCopyOutcome(PlaceClipboardText(listText ? listText : "")); }

void CopyNameList(const char* listText, std::wstring_view shownText)
{
    ShowCopyOutcome(PlaceClipboardText(listText ? listText : "", shownText));
}
