// The keep and the dialog commands, their items and shortcuts, and the report's keeper.
#include "app/shortlist/shortlist_commands.h"

#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/form/notice.h"
#include "app/report/name_report_dialog.h"
#include "app/shortlist/keep_line.h"
#include "app/shortlist/list_lines.h"
#include "app/shortlist/shortlist_dialog.h"
#include "gui/controls/list_view.h"
#include "gui/core/window_handle.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/menus/system_menu.h"
#include "gui/window/deferred_call.h"
#include "namegen/report/read_name.h"

void AddShortlistCommands(HWND window)
{
    // Without the items, the shortcuts still work.
    AddSystemMenuItem(window, KeepNamesCommand, "加入候选(&K)\tCtrl+K", &KeepNamesFromList);
    AddSystemMenuItem(window, ShortlistCommand, "候选名单(&L)…\tCtrl+L", &OpenShortlist);
    SetControlShortcut('K', &KeepNamesFromList);
    SetControlShortcut('L', &OpenShortlist);
    SetReportNameKeeper(&KeepNameFromReport);
    // A notice about the file comes once the window is there to be seen behind it.
    if (!CallAfterQueuedMessages(window, &LoadShortlist)) LoadShortlist();
}

std::string KeepOutcomeLine(const KeepOutcome& outcome, int unreadable)
{
    std::string line = "候选名单：";
    bool first = true;
    const auto add = [&](const std::string& part) {
        line += (first ? "" : "，") + part;
        first = false;
    };
    if (outcome.kept) add("加入 " + std::to_string(outcome.kept) + " 个");
    if (outcome.already) add(std::to_string(outcome.already) + " 个已在名单里");
    if (unreadable) add("跳过 " + std::to_string(unreadable) + " 行（不是能读的名字）");
    if (!outcome.kept && !outcome.already && !unreadable) add("这一行没有名字");
    return line;
}

void KeepNamesFromList()
{
    const LinesToKeep lines = NamesOfLines(SelectedTextLines(AsWindow(NameListBox->Handle())));
    const KeepOutcome outcome = lines.names.empty() ? KeepOutcome{} : KeepNames(lines.names);
    ShowKeepLine(KeepOutcomeLine(outcome, lines.unreadable));
}

std::string KeepNameFromReport(std::string_view name, std::string_view lineReading, NameFrom source,
                               std::string_view verse)
{
    const ReadName read = ReadTypedName(name, lineReading, source, verse);
    if (!read.read()) return read.problem + "，没有加入候选。";
    KeptName kept{read.whole(), {}};
    const LinesToKeep caret = NamesOfLines(SelectedTextLines(AsWindow(NameListBox->Handle())));
    if (!caret.names.empty() && caret.names.front().name == kept.name) kept.verse = caret.names.front().verse;
    const KeepOutcome outcome = KeepNames({kept});
    return outcome.kept ? "“" + kept.name + "”已加入候选名单。" : "“" + kept.name + "”已在候选名单里。";
}

void OpenShortlist()
{
    if (!MakeListViewClassReady()) {
        ShowNotice("候选名单打不开：系统的列表控件（comctl32.dll）无法使用。", MB_ICONWARNING);
        return;
    }
    ModalDialogOpen open;
    ShowShortlistDialog(AsWindow(MainWindow->Handle()));
}
