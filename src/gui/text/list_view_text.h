// The list view's texts across the boundary: column headings in, the cells it asks for out, in UTF-16.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string_view>

// Appends a column headed by the GBK title, width pixels wide; numbers keep to its right edge.
bool AddListColumn(HWND list, int32_t column, const char* title, int32_t width, bool numbers);

// Answers LVN_GETDISPINFOW: the cell's GBK text into the list view's buffer, cut where the buffer
// is shorter (a list view shows no more than it gives room for), always ended by a null.
void GiveCellText(NMLVDISPINFOW& request, std::string_view gbk);
