// The report dialog: its template, the report shown on Enter, and the copy.
#include "app/report/name_report_dialog.h"

#include <optional>
#include <string>
#include <utility>

#include "app/settings/settings_in_force.h"
#include "gui/core/control_font.h"
#include "gui/text/text_boundary.h"
#include "gui/window/modal_dialog.h"
#include "namegen/report/name_report.h"
#include "runtime/system/clipboard.h"
#include "runtime/text/utf16.h"

const char NameReportDialogTitle[] = "名字详情";

namespace {

ReportNameKeeper nameKeeper = nullptr;

// The template's font, which sets the dialog units, as the choices dialog has it: the program's
// face at 9 points (12 pixels at 96 dots an inch).
constexpr uint16_t DialogPointSize = 9;

// The report box holds a four-character name's report whole, about eighteen lines, with room
// for a long English gloss to wrap onto a second line; the dialog is the box and a margin of 7
// around it, the name box's row above and the buttons' row below.
constexpr int16_t ReportWidth = 300;
constexpr int16_t ReportHeight = 200;
constexpr int16_t Margin = 7;
constexpr int16_t DialogWidth = ReportWidth + 2 * Margin;
constexpr int16_t ReportTop = 26;
constexpr int16_t ButtonsTop = ReportTop + ReportHeight + 6;
constexpr int16_t DialogHeight = ButtonsTop + 14 + Margin;

DialogTemplate ReportTemplate()
{
    using C = DialogItemClass;
    constexpr DWORD Button = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;
    DialogTemplate dialog(NameReportDialogTitle, DialogWidth, DialogHeight, ControlFontFace, DialogPointSize);
    dialog.AddItem(C::Edit, ReportNameBox, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, Margin, Margin, 90,
                   14);
    dialog.AddItem(C::Button, IDOK, "显示(&S)", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, Margin + 96, Margin, 50, 14);
    dialog.AddItem(C::Static, ReportHint, "输入名字，按回车键看它的详情。", SS_LEFT | WS_GROUP, Margin + 152,
                   Margin + 3, ReportWidth - 152, 10);
    // Read-only but a tab stop: the report can be selected and copied from the keyboard too.
    dialog.AddItem(C::Edit, ReportBox, "",
                   ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, Margin,
                   ReportTop, ReportWidth, ReportHeight);
    const int16_t keepWidth = nameKeeper ? 56 : 0;
    dialog.AddItem(C::Static, ReportCopyOutcome, "", SS_LEFT | WS_GROUP, Margin, ButtonsTop + 3,
                   ReportWidth - 116 - keepWidth, 10);
    if (nameKeeper)
        dialog.AddItem(C::Button, ReportKeepButton, "加入候选(&K)", Button, DialogWidth - Margin - 106 - keepWidth,
                       ButtonsTop, 50, 14);
    dialog.AddItem(C::Button, ReportCopyButton, "复制(&C)", Button, DialogWidth - Margin - 106, ButtonsTop, 50, 14);
    dialog.AddItem(C::Button, IDCANCEL, "关闭", Button, DialogWidth - Margin - 50, ButtonsTop, 50, 14);
    return dialog;
}

const char NothingToCopyText[] = "没有可复制的名字详情，剪贴板保持原样。";

// What the dialog says after 复制, in the words of the list's copy.
const char* CopyOutcomeText(ClipboardResult result)
{
    switch (result) {
    case ClipboardResult::Placed:
        return "名字详情已经复制到剪贴板。";
    case ClipboardResult::Busy:
        return "复制失败：剪贴板正被其他程序使用，请稍后再试。";
    case ClipboardResult::NoMemory:
        return "复制失败：内存不足，没有复制到剪贴板。";
    case ClipboardResult::NoText:  // not reached: the report is never null
    case ClipboardResult::Refused:
        break;
    }
    return "复制失败：剪贴板没有接受名字详情，请再试一次。";
}

// The report's one line on a name that holds a character GBK lacks: the character itself and its
// code, as the surname's check names one (无法读取：第 2 个字“𠀀”（U+20000）不在 GBK 里). N counts
// the characters of the name, the blanks around it left off; unmapped is in typed.
std::wstring OutsideGbkLine(const std::wstring& typed, const std::wstring& unmapped)
{
    size_t from = 0;
    while (from < typed.size() && (typed[from] == L' ' || typed[from] == L'\u3000')) ++from;
    const size_t at = typed.find(unmapped, from);
    size_t position = 1;
    for (size_t unit = from; unit < at; unit += CodePointAt(typed, unit).units) ++position;
    return WideText("无法读取：第 " + std::to_string(position) + " 个字“") + unmapped + WideText("”（") +
           CodePointLabel(CodePointAt(unmapped, 0).codePoint) + WideText("）不在 GBK 里\r\n");
}

class ReportDialog : public DialogHandler {
public:
    ReportDialog(std::wstring_view name, std::string_view lineReading, std::string_view verse)
        : name_(name), lineReading_(lineReading), verse_(verse), birth_(CurrentBirth())
    {
    }

    bool OnInit(HWND dialog) override
    {
        HWND box = GetDlgItem(dialog, ReportNameBox);
        SetWindowWideText(box, name_);
        nameEdited_ = false;  // the text set here is the caret line's, not an edit
        if (!name_.empty()) ShowReport(dialog, lineReading_, NameFrom::ListLine);
        // The name selected, so that typing replaces it.
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        return false;
    }

    void OnCommand(HWND dialog, int32_t id, int32_t code) override
    {
        if (id == ReportNameBox && code == EN_CHANGE) nameEdited_ = true;
        if (id == IDOK) {
            HWND box = GetDlgItem(dialog, ReportNameBox);
            // The caret line's name, untouched, reads as its line does; an edited one as typed.
            if (nameEdited_ || name_.empty()) ShowReport(dialog, {}, NameFrom::Typed);
            else ShowReport(dialog, lineReading_, NameFrom::ListLine);
            // Back in the name box, selected, for the next name.
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
        }
        if (id == ReportCopyButton && code == BN_CLICKED) Copy(dialog);
        if (id == ReportKeepButton && code == BN_CLICKED && nameKeeper) Keep(dialog);
        if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
    }

private:
    // The report of the name box's name; from the caret's line, read with that line's reading.
    void ShowReport(HWND dialog, std::string_view lineReading, NameFrom source)
    {
        HWND box = GetDlgItem(dialog, ReportNameBox);
        const GbkReading name = ReadWindowAsGbk(box);
        if (name.Refused()) {
            shown_ = {};
            reportWide_ = OutsideGbkLine(WindowWideText(box), name.unmapped);
            report_ = OwnedText(GbkText(reportWide_)).c_str();
            SetWindowWideText(GetDlgItem(dialog, ReportBox), reportWide_);
        } else {
            reportWide_.clear();
            const std::string_view verse = source == NameFrom::ListLine ? std::string_view(verse_) : std::string_view();
            shown_ = {name.text.c_str(), std::string(lineReading), source, std::string(verse)};
            report_ = NameReport(name.text.c_str(), birth_ ? &*birth_ : nullptr, lineReading, source, verse);
            SetWindowGbkText(GetDlgItem(dialog, ReportBox), report_.c_str());
        }
        SetWindowGbkText(GetDlgItem(dialog, ReportCopyOutcome), "");
    }

    // The report as the box shows it, which is the report itself: the box is read-only. Before
    // any report there is nothing to copy, and what the clipboard holds stays there.
    void Copy(HWND dialog) const
    {
        if (report_.empty()) {
            SetWindowGbkText(GetDlgItem(dialog, ReportCopyOutcome), NothingToCopyText);
            return;
        }
        const ClipboardResult result =
            reportWide_.empty() ? PlaceClipboardText(report_.c_str()) : PlaceClipboardText(report_.c_str(), reportWide_);
        SetWindowGbkText(GetDlgItem(dialog, ReportCopyOutcome), CopyOutcomeText(result));
    }

    // The name whose report is shown, read as the report read it.
    void Keep(HWND dialog) const
    {
        SetWindowGbkText(GetDlgItem(dialog, ReportCopyOutcome),
                         nameKeeper(shown_.name, shown_.lineReading, shown_.source, shown_.verse).c_str());
    }

    std::wstring name_;
    std::string lineReading_;
    std::string verse_;
    bool nameEdited_ = false;  // the name box changed since it was given the caret line's name
    struct ShownName {
        std::string name;  // GBK; empty when the box held a character without a GBK form
        std::string lineReading;
        NameFrom source = NameFrom::Typed;
        std::string verse;  // the caret line's, for a name read as its line
    } shown_;
    std::optional<BirthMoment> birth_;  // the birth in force when the dialog opened
    std::string report_;
    std::wstring reportWide_;  // the report as Windows is to take it, when GBK cannot hold it
};

}  // namespace

void SetReportNameKeeper(ReportNameKeeper keeper) { nameKeeper = keeper; }

void ShowNameReportDialog(HWND owner, std::wstring_view name, std::string_view lineReading, std::string_view verse)
{
    ReportDialog handler(name, lineReading, verse);
    RunModalDialog(owner, ReportTemplate(), handler);
}
