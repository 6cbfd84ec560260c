// One line of a multi-line edit box, read by itself: however long the box's text, only that
// line crosses into the program, in GBK.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The line that holds the caret, or the start of the selection when there is one
// (EM_LINEFROMCHAR of -1). Lines are as the box shows them: a line it wraps is several.
int32_t CaretLineOf(HWND box);

// The text line (from 0) starts with in the box's text, a character index; -1 past the last line.
int32_t LineStartOf(HWND box, int32_t line);

// Whether line, which starts at start (LineStartOf), is the first the box shows of a line of its
// text: the first line, or one with a line break between it and the line above. A line that only
// wraps on has none.
bool StartsTextLine(HWND box, int32_t line, int32_t start);

// Under Wine each of these messages walks the box's lines from the first, so on a long list
// every one saved counts: the box cannot wrap a line of fewer characters than this and no tab
// (its client width over the widest character of its font), and the line after such a line
// need not be asked about.
int32_t FewestCharactersWrapped(HWND box);

// The characters of line without its line break, in GBK, a character without a GBK form written
// "?"; empty past the last line. line starts at start (LineStartOf). At most 65,535 UTF-16
// units: EM_GETLINE's buffer states its size in a WORD.
std::string EditLineGbk(HWND box, int32_t line, int32_t start);
// The same line as Windows holds it, every character kept.
std::wstring EditLineWide(HWND box, int32_t line, int32_t start);
