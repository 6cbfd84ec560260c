// LVM_INSERTCOLUMNW and LVN_GETDISPINFOW, with code page 936 named.
#include "gui/text/list_view_text.h"

#include <algorithm>
#include <string>

#include "runtime/text/gbk_wide.h"

bool AddListColumn(HWND list, int32_t column, const char* title, int32_t width, bool numbers)
{
    std::wstring text = WideFromGbk(title);
    LVCOLUMNW heading{};
    heading.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    heading.fmt = numbers ? LVCFMT_RIGHT : LVCFMT_LEFT;
    heading.cx = width;
    heading.pszText = text.data();
    heading.iSubItem = column;
    return SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&heading)) >= 0;
}

void GiveCellText(NMLVDISPINFOW& request, std::string_view gbk)
{
    if (!(request.item.mask & LVIF_TEXT) || !request.item.pszText || request.item.cchTextMax <= 0) return;
    const std::wstring text = WideFromGbk(gbk);
    // GBK holds no character beyond the BMP: a cut at any unit ends a character.
    const size_t length = std::min(text.size(), static_cast<size_t>(request.item.cchTextMax - 1));
    text.copy(request.item.pszText, length);
    request.item.pszText[length] = L'\0';
}
