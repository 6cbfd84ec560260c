// The comparison dialog, 比较候选名字: the names side by side in a list view, the rows where they
// differ marked, 复制 as tab-separated text, modal to the 候选名单 dialog.
#pragma once

#include <windows.h>

#include <vector>

#include "app/shortlist/shortlist_file_format.h"

extern const char ComparisonDialogTitle[];  // "比较候选名字"

enum ComparisonControl : int {
    ComparisonList = 1301,  // the list view: 项目, a column a name, 不同
    ComparisonOutcome,      // how the last copy went
    ComparisonCopyButton,   // 复制
};

// Shows the comparison of names (two to four), with the birth in force, until Esc, 关闭 or the
// close box ends it.
void ShowComparisonDialog(HWND owner, const std::vector<KeptName>& kept);
