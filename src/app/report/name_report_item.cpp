// The report command: the caret's name, then the dialog, with the command gate shut meanwhile.
#include "app/report/name_report_item.h"

#include <string>

#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/report/caret_name.h"
#include "app/report/name_report_dialog.h"
#include "gui/core/window_handle.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/menus/system_menu.h"

void AddNameReportCommand(HWND window)
{
    // Without the item, Ctrl+D still opens the dialog.
    AddSystemMenuItem(window, NameReportCommand, "名字详情(&D)…\tCtrl+D", &OpenNameReport);
    SetControlShortcut('D', &OpenNameReport);
}

void OpenNameReport()
{
    const std::wstring line = CaretLineText(AsWindow(NameListBox->Handle()));
    const std::string gbk = GbkOfLine(line);
    // The header's line and a blank one hold no name.
    const std::wstring name = NameOfListLine(gbk).empty() ? std::wstring() : WideNameOfListLine(line);
    ModalDialogOpen open;
    ShowNameReportDialog(AsWindow(MainWindow->Handle()), name, ReadingOfListLine(gbk), VerseOfListLine(gbk));
}
