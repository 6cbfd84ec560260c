// The report dialog, 名字详情: a name box, the report on the name typed there in a read-only
// box, and 复制, modal to the main window.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "namegen/names/name_split.h"

extern const char NameReportDialogTitle[];  // "名字详情"

// The dialog's controls, for the keyboard and for tests. Enter (the default button 显示, IDOK)
// shows the report on the name in the name box; Esc, 关闭 and the close box (IDCANCEL) end it.
enum NameReportControl : int {
    ReportNameBox = 1101,  // the first control: a single-line box
    ReportHint,            // what Enter does
    ReportBox,             // the report, read-only, several lines
    ReportCopyOutcome,     // how the last copy went
    ReportCopyButton,      // 复制
    ReportKeepButton,      // 加入候选, where a keeper is set
};

// What 加入候选 does with the name shown, read as the report read it (the list line's reading and
// where it comes from): keeps it, and gives the line saying how that went (GBK). The shortlist
// sets it at start-up; without it the dialog has no such button.
using ReportNameKeeper = std::string (*)(std::string_view name, std::string_view lineReading, NameFrom source,
                                         std::string_view verse);
void SetReportNameKeeper(ReportNameKeeper keeper);

// Shows the dialog modal to owner until Esc, 关闭 or the close box ends it. The name box starts
// with name (as Windows holds it), selected; a name that is not empty has its report shown at once, read as the list
// line it comes from, whose reading and verse (either may be empty) say where its surname ends.
// A name typed in the box is read as typed.
void ShowNameReportDialog(HWND owner, std::wstring_view name, std::string_view lineReading = {},
                          std::string_view verse = {});
