// The lines of the name list a keep takes: the caret's line, or each line the selection touches.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"

// The text lines (as the list's text has them, however the box wraps them) from the one that holds
// the selection's start to the one that holds its last character; the caret's line when nothing is
// selected. Each in UTF-16, without its line break.
std::vector<std::wstring> SelectedTextLines(HWND list);

struct LinesToKeep {
    std::vector<KeptName> names;  // in the list's order
    int unreadable = 0;           // lines with text that is no name (the heading and empty lines aside)
};
// The names of lines: each line's name (NameOfListLine) read as the report reads a name.
LinesToKeep NamesOfLines(const std::vector<std::wstring>& lines);
