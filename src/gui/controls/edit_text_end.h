// The end of an edit box's text: finding it, appending there, cutting back to it, and showing
// a line at the top of the box.
#pragma once

#include <windows.h>

#include <cstdint>

// Where the text ends, in the measures the control uses. The control is a Unicode one: its
// length and its positions (EM_GETSEL, EM_SETSEL, EM_LINEINDEX, EM_LINELENGTH) all count UTF-16
// units, as Microsoft documents them (TCHARs of the W messages), on Windows and under Wine alike.
struct EditTextEnd {
    int32_t units;     // GetWindowTextLengthW
    int32_t position;  // the control's own position of the end
    int32_t line;      // the line the end stands on, where an addition starts
};

// Puts the caret at the end of the text (nothing selected) and tells where that is.
EditTextEnd MoveCaretToEnd(HWND box);

// True when the box's last line holds text: its text does not end with a line break (and is
// not empty), so an addition would run on into that line.
bool LastLineHasText(HWND box);

// The caret's position, or -1 while text is selected.
int32_t CaretPosition(HWND box);

// Inserts length bytes of GBK text at the caret, in UTF-16, not undoable. The box's length in
// units afterwards, or -1 when its text did not grow from unitsBefore by all of the text: the box
// may have refused it in whole or part.
int32_t InsertAtCaret(HWND box, const char* text, int32_t length, int32_t unitsBefore);

// Removes everything from position to the end: what a refused addition left in the box.
void CutBackTo(HWND box, int32_t position);

// Scrolls so that line is the first one shown, or as close as the box can scroll.
void ShowLineAtTop(HWND box, int32_t line);
