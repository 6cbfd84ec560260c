// The list view's class from comctl32.dll loaded at first use, and its selection by LVM_ messages.
#include "gui/controls/list_view.h"

#include "runtime/system/system_library.h"


bool MakeListViewClassReady()
{
    using InitCall = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    static const bool ready = [] {
        // By name, confined to the system folder: the manifest's activation context redirects the
        // name to the side-by-side version 6 before any folder is searched.
        HMODULE library = LoadSystemLibrary("comctl32.dll");
        const auto init = library ? reinterpret_cast<InitCall>(
                                        reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")))
                                  : nullptr;
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
        return init && init(&classes);
    }();
    return ready;
}

void UseFullRowSelection(HWND list)
{
    const LPARAM styles = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, styles, styles);
}

std::vector<int32_t> SelectedRows(HWND list)
{
    std::vector<int32_t> rows;
    for (LRESULT row = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); row >= 0;
         row = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))
        rows.push_back(static_cast<int32_t>(row));
    return rows;
}

namespace {

void SetRowState(HWND list, WPARAM row, UINT state, UINT mask)
{
    LVITEMW item{};
    item.stateMask = mask;
    item.state = state;
    SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// Row -1 stands for every row (LVM_SETITEMSTATE).
void SelectAllRows(HWND list) { SetRowState(list, static_cast<WPARAM>(-1), LVIS_SELECTED, LVIS_SELECTED); }

// Past this many rows selected, all rows are cleared at once (row -1): the list view then walks
// every row, where a row cleared alone is one step.
constexpr size_t MostRowsClearedOneByOne = 64;

void SelectOnlyRows(HWND list, const std::vector<int32_t>& rows, const std::vector<int32_t>& selectedNow)
{
    if (selectedNow.size() > MostRowsClearedOneByOne)
        SetRowState(list, static_cast<WPARAM>(-1), 0, LVIS_SELECTED);
    else
        for (int32_t row : selectedNow) SetRowState(list, static_cast<WPARAM>(row), 0, LVIS_SELECTED);
    for (int32_t row : rows) SetRowState(list, static_cast<WPARAM>(row), LVIS_SELECTED, LVIS_SELECTED);
    if (rows.empty()) return;
    // One row has the focus: giving it to this one takes it from the other.
    SetRowState(list, static_cast<WPARAM>(rows.front()), LVIS_FOCUSED, LVIS_FOCUSED);
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(rows.front()), FALSE);
}

void SetRowCount(HWND list, int32_t rows)
{
    // The selection and the scroll place are kept where they can be.
    SendMessageW(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(rows), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    InvalidateRect(list, nullptr, TRUE);
}
