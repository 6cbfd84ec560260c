// The name on the list's line where the caret stands: what the name report starts with.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The name a line of the list holds (GBK, without its line break): its text before the first
// tab, blanks (half- and full-width) trimmed; empty for the list's header and for a blank line.
std::string NameOfListLine(std::string_view line);

// The reading a line of the list shows after the name's tab (GBK): the text up to the next tab
// or the line's end; empty when the line has none (no tab, or a verse's citation straight after it).
std::string ReadingOfListLine(std::string_view line);

// The verse of a list's line (GBK): its first field after the name that opens with 《, empty when
// it has none.
std::string VerseOfListLine(std::string_view line);

// The text of the list's line that holds the caret (the start of the selection when there is
// one), its reading and verse included, as Windows holds it: the lines the box wraps it into,
// from its first on.
std::wstring CaretLineText(HWND list);

// The name before a line's first tab, blanks trimmed, every character kept (a character that GBK
// lacks included, for the report to name).
std::wstring WideNameOfListLine(std::wstring_view line);

// A line as the program reads it, in GBK: a character without a GBK form written "?".
std::string GbkOfLine(const std::wstring& line);

// NameOfListLine of the list's line that holds the caret (the start of the selection when there
// is one). Only that line is read, never the whole list: the lines the box wraps it into, from
// its first up to its first tab.
std::string NameOnCaretLine(HWND list);
