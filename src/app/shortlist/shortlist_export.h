// 导出: the kept names through the system's Save As dialog, as CSV or as a web page, written safely.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"
#include "app/shortlist/shortlist_table.h"

// The dialog's file types, in the order of nFilterIndex.
enum class ExportFormat : DWORD { Csv = 1, Page = 2 };

// Asks for a file (the dialog owned by owner) and writes the names to it, in the table's order.
// The line saying what was written; empty when the person cancelled; a failure is a notice.
std::string ExportShortlist(HWND owner, ShortlistTable& table, const std::vector<KeptName>& names);

// Forgets the last folder and type: the next export starts in the documents folder, as CSV.
void ForgetLastExport();
