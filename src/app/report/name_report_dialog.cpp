// The report dialog: its template, the report shown on Enter, and the copy.
#include "app/report/name_report_dialog.h"

#include <optional>
#include <string>

#include "app/settings/settings_in_force.h"
#include "gui/core/control_font.h"
#include "gui/text/text_boundary.h"
#include "gui/window/modal_dialog.h"
#include "namegen/report/name_report.h"
#include "runtime/system/clipboard.h"

const char NameReportDialogTitle[] = "名字详情";

namespace {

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
    dialog.AddItem(C::Static, ReportCopyOutcome, "", SS_LEFT | WS_GROUP, Margin, ButtonsTop + 3, ReportWidth - 116, 10);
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

class ReportDialog : public DialogHandler {
public:
    explicit ReportDialog(std::string_view name) : name_(name), birth_(CurrentBirth()) {}

    bool OnInit(HWND dialog) override
    {
        HWND box = GetDlgItem(dialog, ReportNameBox);
        SetWindowGbkText(box, name_.c_str());
        if (!name_.empty()) ShowReport(dialog, name_);
        // The name selected, so that typing replaces it.
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        return false;
    }

    void OnCommand(HWND dialog, int32_t id, int32_t code) override
    {
        if (id == IDOK) {
            HWND box = GetDlgItem(dialog, ReportNameBox);
            ShowReport(dialog, OwnedText(WindowGbkText(box)).c_str());
            // Back in the name box, selected, for the next name.
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
        }
        if (id == ReportCopyButton && code == BN_CLICKED) Copy(dialog);
        if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
    }

private:
    void ShowReport(HWND dialog, std::string_view name)
    {
        report_ = NameReport(name, birth_ ? &*birth_ : nullptr);
        SetWindowGbkText(GetDlgItem(dialog, ReportBox), report_.c_str());
        SetWindowGbkText(GetDlgItem(dialog, ReportCopyOutcome), "");
    }

    // The report as the box shows it, which is the report itself: the box is read-only. Before
    // any report there is nothing to copy, and what the clipboard holds stays there.
    void Copy(HWND dialog) const
    {
        const char* said = report_.empty() ? NothingToCopyText : CopyOutcomeText(PlaceClipboardText(report_.c_str()));
        SetWindowGbkText(GetDlgItem(dialog, ReportCopyOutcome), said);
    }

    std::string name_;
    std::optional<BirthMoment> birth_;  // the birth in force when the dialog opened
    std::string report_;
};

}  // namespace

void ShowNameReportDialog(HWND owner, std::string_view name)
{
    ReportDialog handler(name);
    RunModalDialog(owner, ReportTemplate(), handler);
}
