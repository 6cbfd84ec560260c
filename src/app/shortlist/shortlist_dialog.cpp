// The 候选名单 dialog: its template, the list view's cells from the table, and each action.
#include "app/shortlist/shortlist_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/report/name_report_dialog.h"
#include "app/settings/settings_in_force.h"
#include "app/shortlist/clipboard_outcome.h"
#include "app/shortlist/comparison_dialog.h"
#include "app/shortlist/shortlist_export.h"
#include "app/shortlist/shortlist_store.h"
#include "app/shortlist/shortlist_table.h"
#include "gui/controls/list_view.h"
#include "gui/core/control_font.h"
#include "gui/text/list_view_text.h"
#include "gui/text/text_boundary.h"
#include "gui/window/modal_dialog.h"
#include "runtime/system/clipboard.h"

const char ShortlistDialogTitle[] = "候选名单";

namespace {

constexpr int16_t Margin = 7;
constexpr int16_t ListWidth = 540;
constexpr int16_t ListHeight = 220;
constexpr int16_t OutcomeTop = Margin + ListHeight + 5;
constexpr int16_t ButtonsTop = OutcomeTop + 14;
constexpr int16_t DialogWidth = ListWidth + 2 * Margin;
constexpr int16_t ButtonWidth = 50;
constexpr int16_t ButtonStep = ButtonWidth + 6;

DialogTemplate ShortlistTemplate()
{
    using C = DialogItemClass;
    constexpr DWORD Button = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;
    DialogTemplate dialog(ShortlistDialogTitle, DialogWidth, ButtonsTop + 14 + Margin, ControlFontFace, 9);
    dialog.AddNamedClassItem("SysListView32", ShortlistList,
                             LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE,
                             Margin, Margin, ListWidth, ListHeight);
    dialog.AddItem(C::Static, ShortlistOutcome, "", SS_LEFT | WS_GROUP, Margin, OutcomeTop, ListWidth, 10);
    struct Item {
        int32_t id;
        const char* text;
    };
    static const Item buttons[] = {
        {IDOK, "详情(&D)"},          {ShortlistRemoveButton, "删除(&R)"}, {ShortlistUndoButton, "撤销(&U)"},
        {ShortlistCopyButton, "复制(&C)"}, {ShortlistCompareButton, "比较(&B)"}, {ShortlistExportButton, "导出(&E)…"},
    };
    int16_t left = Margin;
    for (const Item& item : buttons) {
        dialog.AddItem(C::Button, item.id, item.text, item.id == IDOK ? (Button & ~BS_PUSHBUTTON) | BS_DEFPUSHBUTTON : Button,
                       left, ButtonsTop, ButtonWidth, 14);
        left += ButtonStep;
    }
    dialog.AddItem(C::Button, IDCANCEL, "关闭", Button, DialogWidth - Margin - ButtonWidth, ButtonsTop, ButtonWidth, 14);
    return dialog;
}

int32_t Pixels(HWND dialog, int16_t units)
{
    RECT rect{0, 0, units, 0};
    MapDialogRect(dialog, &rect);
    return rect.right;
}

bool ControlDown() { return GetKeyState(VK_CONTROL) < 0; }

class ShortlistDialog : public DialogHandler {
public:
    bool OnInit(HWND dialog) override
    {
        dialog_ = dialog;
        list_ = GetDlgItem(dialog, ShortlistList);
        UseFullRowSelection(list_);
        const std::vector<ShortlistColumn>& columns = table_.Columns();
        for (size_t column = 0; column < columns.size(); ++column)
            AddListColumn(list_, static_cast<int32_t>(column), columns[column].title, Pixels(dialog, columns[column].width),
                          columns[column].numbers);
        Refresh({});
        // Every name's facts now, while the dialog opens: a sort then only orders them.
        table_.HaveAllFacts();
        if (table_.size() > 0) SelectOnlyRows(list_, {0}, {});
        Say(CountLine());
        SetFocus(list_);
        return false;
    }

    void OnCommand(HWND, int32_t id, int32_t code) override
    {
        if (id == IDCANCEL) {
            EndDialog(dialog_, IDCANCEL);
            return;
        }
        if (code != BN_CLICKED) return;
        switch (id) {
        case IDOK: return Details();
        case ShortlistRemoveButton: return Remove();
        case ShortlistUndoButton: return Undo();
        case ShortlistCopyButton: return Copy();
        case ShortlistCompareButton: return Compare();
        case ShortlistExportButton: return Export();
        default: return;
        }
    }

    bool OnNotify(HWND, const NMHDR& header, LRESULT& result) override
    {
        if (header.idFrom != ShortlistList) return false;
        result = 0;
        switch (header.code) {
        case LVN_GETDISPINFOW: {
            auto& request = const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(header));
            if (request.item.iItem >= 0 && static_cast<size_t>(request.item.iItem) < table_.size())
                GiveCellText(request, table_.Cell(static_cast<size_t>(request.item.iItem),
                                                  static_cast<size_t>(request.item.iSubItem)));
            return true;
        }
        case LVN_COLUMNCLICK:
            SortBy(static_cast<size_t>(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem));
            return true;
        case LVN_KEYDOWN:
            OnKey(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
            return true;
        case NM_DBLCLK:
            Details();
            return true;
        default:
            return false;
        }
    }

private:
    void OnKey(WORD key)
    {
        if (key == VK_DELETE && !ControlDown()) return Remove();
        if (!ControlDown()) return;
        if (key == 'Z') Undo();
        if (key == 'A') SelectAllRows(list_);
        if (key == 'C') Copy();
    }

    // After 删除 or 撤销 from its button, the keyboard goes on in the list: Del and Ctrl+Z again.
    void KeyboardBackToList() { SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list_), TRUE); }

    void Say(const std::string& line) { SetWindowGbkText(GetDlgItem(dialog_, ShortlistOutcome), line.c_str()); }

    std::string CountLine() const
    {
        std::string line = "候选名单里有 " + std::to_string(table_.size()) + " 个名字。";
        if (ShortlistInMemoryOnly()) line += "（只保存在内存里）";
        return line;
    }

    std::vector<std::string> NamesOf(const std::vector<int32_t>& rows)
    {
        std::vector<std::string> names;
        for (int32_t row : rows) names.push_back(table_.Row(static_cast<size_t>(row)).kept.name);
        return names;
    }
    std::vector<std::string> SelectedNames() { return NamesOf(SelectedRows(list_)); }

    // The rows of the names as the store holds them now, sorted as before, those names selected.
    void Refresh(const std::vector<std::string>& selected)
    {
        const std::vector<int32_t> selectedNow = SelectedRows(list_);
        table_.Show(KeptNames());
        SetRowCount(list_, static_cast<int32_t>(table_.size()));
        Select(selected, selectedNow);
    }

    void Select(const std::vector<std::string>& names, const std::vector<int32_t>& selectedNow)
    {
        std::vector<int32_t> rows;
        for (size_t row = 0; row < table_.size() && rows.size() < names.size(); ++row)
            if (std::find(names.begin(), names.end(), table_.Row(row).kept.name) != names.end())
                rows.push_back(static_cast<int32_t>(row));
        SelectOnlyRows(list_, rows, selectedNow);
    }

    void SortBy(size_t column)
    {
        const std::vector<int32_t> selectedNow = SelectedRows(list_);
        const std::vector<std::string> selected = NamesOf(selectedNow);
        table_.SortBy(column);
        ShowSortArrow();
        Select(selected, selectedNow);
        InvalidateRect(list_, nullptr, TRUE);
    }

    // The heading's arrow (common controls 6) on the sorted column, up or down, and on no other.
    void ShowSortArrow()
    {
        HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
        const int count = static_cast<int>(table_.Columns().size());
        for (int column = 0; column < count; ++column) {
            HDITEMW item{};
            item.mask = HDI_FORMAT;
            if (!SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item))) continue;
            item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
            if (table_.SortColumn() == static_cast<size_t>(column)) item.fmt |= table_.Reversed() ? HDF_SORTDOWN : HDF_SORTUP;
            SendMessageW(header, HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
        }
    }

    void Details()
    {
        const LRESULT focused = SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED | LVNI_SELECTED);
        const std::vector<int32_t> selected = SelectedRows(list_);
        const int32_t row = focused >= 0 ? static_cast<int32_t>(focused) : selected.empty() ? -1 : selected.front();
        if (row < 0) return Say("请先选一个名字，再看详情。");
        const std::string name = table_.Row(static_cast<size_t>(row)).kept.name;
        // Read as its list line reads it, with no reading: ListLine, as the shortlist reads it.
        ShowNameReportDialog(dialog_, WideText(name));
        Refresh({name});
    }

    void Remove()
    {
        const std::vector<std::string> names = SelectedNames();
        if (names.empty()) return Say("请先选要删除的名字。");
        std::vector<RemovedName> removed = RemoveNames(names);
        const size_t count = removed.size();
        if (!removed.empty()) removals_.push_back(std::move(removed));
        Refresh({});
        KeyboardBackToList();
        Say("已删除 " + std::to_string(count) + " 个名字，按 Ctrl+Z 或“撤销”可以找回。");
    }

    void Undo()
    {
        if (removals_.empty()) return Say("没有可以撤销的删除。");
        const std::vector<RemovedName> removed = std::move(removals_.back());
        removals_.pop_back();
        RestoreNames(removed);
        std::vector<std::string> names;
        for (const RemovedName& name : removed) names.push_back(name.name.name);
        Refresh(names);
        KeyboardBackToList();
        Say("已撤销删除：" + std::to_string(names.size()) + " 个名字回到候选名单。");
    }

    void Copy()
    {
        const std::vector<int32_t> rows = SelectedRows(list_);
        if (rows.empty()) return Say("请先选要复制的名字（Ctrl+A 全选）。");
        const ClipboardResult result = PlaceClipboardText(table_.TabSeparated(rows).c_str());
        Say(ClipboardOutcomeText(result, (std::to_string(rows.size()) + " 个名字").c_str()));
    }

    void Compare()
    {
        std::vector<KeptName> kept;
        for (int32_t row : SelectedRows(list_)) kept.push_back(table_.Row(static_cast<size_t>(row)).kept);
        if (kept.size() < FewestCompared || kept.size() > MostCompared)
            return Say("比较要选两到四个名字，现在选了 " + std::to_string(kept.size()) + " 个。");
        ShowComparisonDialog(dialog_, kept);
    }

    void Export()
    {
        std::vector<KeptName> names;
        for (size_t row = 0; row < table_.size(); ++row) names.push_back(table_.Row(row).kept);
        const std::string line = ExportShortlist(dialog_, table_, names);
        if (!line.empty()) Say(line);
    }

    HWND dialog_ = nullptr;
    HWND list_ = nullptr;
    ShortlistTable table_{CurrentBirth()};  // the birth in force when the dialog opened
    std::vector<std::vector<RemovedName>> removals_;
};

}  // namespace

void ShowShortlistDialog(HWND owner)
{
    if (!MakeListViewClassReady()) return;
    ShortlistDialog handler;
    RunModalDialog(owner, ShortlistTemplate(), handler);
}
