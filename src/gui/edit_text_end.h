// The end of an edit box's text: finding it, appending there, cutting back to it, and showing
// a line at the top of the box.
#pragma once

#include <windows.h>

#include <cstdint>

// Where the text ends, in the three measures the control uses.
struct EditTextEnd {
    int32_t bytes;     // GetWindowTextLengthA
    int32_t position;  // the control's own position of the end (it counts characters)
    int32_t line;      // the line the end stands on, where an addition starts
};

// Puts the caret at the end of the text (nothing selected) and tells where that is.
EditTextEnd MoveCaretToEnd(HWND box);

// True when the box's last line holds text: its text does not end with a line break (and is
// not empty), so an addition would run on into that line.
bool LastLineHasText(HWND box);

// The caret's position, or -1 while text is selected.
int32_t CaretPosition(HWND box);

// Inserts text (length bytes, then a NUL) at the caret, not undoable. True when the box's text grew
// by exactly length bytes from bytesBefore; the box may have refused the text in whole or part.
bool InsertAtCaret(HWND box, const char* text, int32_t length, int32_t bytesBefore);

// Removes everything from position to the end: what a refused addition left in the box.
void CutBackTo(HWND box, int32_t position);

// Scrolls so that line is the first one shown, or as close as the box can scroll.
void ShowLineAtTop(HWND box, int32_t line);
