// The list view of the common controls, version 6 as the program's manifest asks, in report view:
// its class made ready, and the selection of a list that holds its rows itself (LVS_OWNERDATA).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <vector>

// Loads comctl32.dll from the system folder at the first call (the program's start-up does not pay
// for it) and registers the list view's class, ICC_LISTVIEW_CLASSES. False when it cannot.
bool MakeListViewClassReady();

// Full-row selection and grid lines, for a list view in report view.
void UseFullRowSelection(HWND list);

// The rows selected, in order.
std::vector<int32_t> SelectedRows(HWND list);
// Selects every row (Ctrl+A).
void SelectAllRows(HWND list);
// Selects the rows given, the first of them focused and in view, and no other; selectedNow are the
// rows selected before (SelectedRows), cleared one by one where they are few, so that no look for
// the selected or the focused row walks every row of a long list.
void SelectOnlyRows(HWND list, const std::vector<int32_t>& rows, const std::vector<int32_t>& selectedNow);
// The number of rows the list shows; the text of each is asked for when it is shown.
void SetRowCount(HWND list, int32_t rows);
