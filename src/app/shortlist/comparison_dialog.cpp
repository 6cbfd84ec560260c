// The comparison dialog: its template, the list view's cells and the copy.
#include "app/shortlist/comparison_dialog.h"

#include <optional>

#include "app/settings/settings_in_force.h"
#include "app/shortlist/clipboard_outcome.h"
#include "app/shortlist/name_comparison.h"
#include "gui/controls/list_view.h"
#include "gui/core/control_font.h"
#include "gui/text/list_view_text.h"
#include "gui/text/text_boundary.h"
#include "gui/window/modal_dialog.h"
#include "runtime/system/clipboard.h"

const char ComparisonDialogTitle[] = "比较候选名字";

namespace {

constexpr int16_t Margin = 7;
constexpr int16_t ListWidth = 520;
constexpr int16_t ListHeight = 240;
constexpr int16_t ButtonsTop = Margin + ListHeight + 6;
constexpr int16_t LabelWidth = 56;
constexpr int16_t MarkWidth = 26;
constexpr COLORREF DiffersTint = RGB(255, 236, 200);  // a pale amber under the rows that differ

DialogTemplate ComparisonTemplate()
{
    using C = DialogItemClass;
    constexpr int16_t width = ListWidth + 2 * Margin;
    DialogTemplate dialog(ComparisonDialogTitle, width, ButtonsTop + 14 + Margin, ControlFontFace, 9);
    dialog.AddNamedClassItem("SysListView32", ComparisonList,
                             LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE,
                             Margin, Margin, ListWidth, ListHeight);
    dialog.AddItem(C::Static, ComparisonOutcome, "", SS_LEFT | WS_GROUP, Margin, ButtonsTop + 3, ListWidth - 116, 10);
    dialog.AddItem(C::Button, ComparisonCopyButton, "复制(&C)", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                   width - Margin - 106, ButtonsTop, 50, 14);
    dialog.AddItem(C::Button, IDCANCEL, "关闭", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, width - Margin - 50, ButtonsTop,
                   50, 14);
    return dialog;
}

int32_t Pixels(HWND dialog, int16_t units)
{
    RECT rect{0, 0, units, 0};
    MapDialogRect(dialog, &rect);
    return rect.right;
}

class ComparisonDialog : public DialogHandler {
public:
    explicit ComparisonDialog(const std::vector<KeptName>& kept, const std::optional<BirthMoment>& birth)
        : comparison_(CompareNames(kept, birth ? &*birth : nullptr))
    {
    }

    bool OnInit(HWND dialog) override
    {
        HWND list = GetDlgItem(dialog, ComparisonList);
        UseFullRowSelection(list);
        const size_t names = comparison_.names.size();
        const int16_t nameWidth = static_cast<int16_t>((ListWidth - LabelWidth - MarkWidth - 12) / names);
        AddListColumn(list, 0, "项目", Pixels(dialog, LabelWidth), false);
        for (size_t column = 0; column < names; ++column)
            AddListColumn(list, static_cast<int32_t>(column + 1), comparison_.names[column].c_str(),
                          Pixels(dialog, nameWidth), false);
        AddListColumn(list, static_cast<int32_t>(names + 1), DiffersMark, Pixels(dialog, MarkWidth), false);
        SetRowCount(list, static_cast<int32_t>(comparison_.rows.size()));
        SetFocus(list);
        return false;
    }

    void OnCommand(HWND dialog, int32_t id, int32_t code) override
    {
        if (id == ComparisonCopyButton && code == BN_CLICKED) Copy(dialog);
        if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
    }

    bool OnNotify(HWND dialog, const NMHDR& header, LRESULT& result) override
    {
        if (header.idFrom != ComparisonList) return false;
        if (header.code == LVN_GETDISPINFOW) {
            auto& request = const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(header));
            GiveCellText(request, CellText(request.item.iItem, request.item.iSubItem));
            return true;
        }
        if (header.code == NM_CUSTOMDRAW) {
            result = MarkDifferingRow(const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header)));
            return true;
        }
        if (header.code == LVN_KEYDOWN) {
            const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
            if (key.wVKey == 'C' && GetKeyState(VK_CONTROL) < 0) Copy(dialog);
            if (key.wVKey == 'A' && GetKeyState(VK_CONTROL) < 0) SelectAllRows(header.hwndFrom);
        }
        result = 0;
        return false;
    }

private:
    // A row where the names differ is drawn on a tint beside its 不同: asked for each row's
    // drawing (CDRF_NOTIFYITEMDRAW), its colours set before the list view draws it.
    LRESULT MarkDifferingRow(NMLVCUSTOMDRAW& draw) const
    {
        if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
        const size_t row = draw.nmcd.dwItemSpec;
        if (row < comparison_.rows.size() && comparison_.rows[row].differs) {
            draw.clrTextBk = DiffersTint;
            return CDRF_NEWFONT;
        }
        return CDRF_DODEFAULT;
    }

    std::string CellText(int32_t row, int32_t column) const
    {
        if (row < 0 || static_cast<size_t>(row) >= comparison_.rows.size()) return {};
        const ComparisonRow& line = comparison_.rows[static_cast<size_t>(row)];
        if (column == 0) return line.label;
        if (static_cast<size_t>(column) <= line.values.size()) return line.values[static_cast<size_t>(column) - 1];
        return line.differs ? DiffersMark : "";
    }

    void Copy(HWND dialog) const
    {
        const ClipboardResult result = PlaceClipboardText(ComparisonTabSeparated(comparison_).c_str());
        SetWindowGbkText(GetDlgItem(dialog, ComparisonOutcome), ClipboardOutcomeText(result, "比较").c_str());
    }

    NameComparison comparison_;
};

}  // namespace

void ShowComparisonDialog(HWND owner, const std::vector<KeptName>& kept)
{
    ComparisonDialog handler(kept, CurrentBirth());
    RunModalDialog(owner, ComparisonTemplate(), handler);
}
