// The copy's outcome lines.
#include "app/shortlist/clipboard_outcome.h"

std::string ClipboardOutcomeText(ClipboardResult result, const char* what)
{
    switch (result) {
    case ClipboardResult::Placed:
        return std::string(what) + "已经复制到剪贴板。";
    case ClipboardResult::Busy:
        return "复制失败：剪贴板正被其他程序使用，请稍后再试。";
    case ClipboardResult::NoMemory:
        return "复制失败：内存不足，没有复制到剪贴板。";
    case ClipboardResult::NoText:  // not reached: the text is never null
    case ClipboardResult::Refused:
        break;
    }
    return "复制失败：剪贴板没有接受，请再试一次。";
}
