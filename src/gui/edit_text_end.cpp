// Appending at the end of an edit box without reading or rewriting what is there.
#include "gui/edit_text_end.h"

EditTextEnd MoveCaretToEnd(HWND box)
{
    // The end from the last line's start and length: these answers are cheap on any length of
    // text, while moving the caret makes the box lay out its lines again there.
    const auto lastLine = static_cast<int32_t>(SendMessageA(box, EM_GETLINECOUNT, 0, 0)) - 1;
    const LRESULT lastLineStart = SendMessageA(box, EM_LINEINDEX, lastLine, 0);
    const auto end = static_cast<int32_t>(lastLineStart + SendMessageA(box, EM_LINELENGTH, lastLineStart, 0));
    if (CaretPosition(box) != end) SendMessageA(box, EM_SETSEL, end, end);
    return {GetWindowTextLengthA(box), end, lastLine};
}

bool LastLineHasText(HWND box)
{
    const auto lastLine = static_cast<int32_t>(SendMessageA(box, EM_GETLINECOUNT, 0, 0)) - 1;
    return SendMessageA(box, EM_LINELENGTH, SendMessageA(box, EM_LINEINDEX, lastLine, 0), 0) > 0;
}

int32_t CaretPosition(HWND box)
{
    DWORD start = 0, end = 0;
    SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == end ? static_cast<int32_t>(end) : -1;
}

bool InsertAtCaret(HWND box, const char* text, int32_t length, int32_t bytesBefore)
{
    if (length == 0) return true;
    SendMessageA(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    return GetWindowTextLengthA(box) - bytesBefore == length;
}

void CutBackTo(HWND box, int32_t position)
{
    const int32_t bytes = GetWindowTextLengthA(box);
    SendMessageA(box, EM_SETSEL, position, bytes > position ? bytes : position);
    SendMessageA(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
}

void ShowLineAtTop(HWND box, int32_t line)
{
    const auto first = static_cast<int32_t>(SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0));
    // The control does not scroll past its last line: a short addition near the end leaves the
    // end of the text in view, all of the addition with it.
    if (line != first) SendMessageA(box, EM_LINESCROLL, 0, line - first);
}
