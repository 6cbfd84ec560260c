// The 候选名单 dialog: the kept names in a list view, one row a name, sorted by a click on a
// column's heading; 详情, 删除 and 撤销, 复制, 比较 and 导出, modal to the main window.
#pragma once

#include <windows.h>

extern const char ShortlistDialogTitle[];  // "候选名单"

// The dialog's controls, for the keyboard and for tests. Enter (the default button 详情, IDOK)
// and a double click open 名字详情 on the selected name; Del removes the selected names, Ctrl+Z
// brings back the last removal, Ctrl+A selects all and Ctrl+C copies the selected rows; Esc,
// 关闭 and the close box (IDCANCEL) end it.
enum ShortlistControl : int {
    ShortlistList = 1201,    // the list view
    ShortlistOutcome,        // what the last action did
    ShortlistRemoveButton,   // 删除
    ShortlistUndoButton,     // 撤销
    ShortlistCopyButton,     // 复制
    ShortlistCompareButton,  // 比较
    ShortlistExportButton,   // 导出…
};

// The most names 比较 puts side by side, and the fewest.
inline constexpr size_t MostCompared = 4;
inline constexpr size_t FewestCompared = 2;

void ShowShortlistDialog(HWND owner);
