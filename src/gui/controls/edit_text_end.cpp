// Appending at the end of an edit box without reading or rewriting what is there.
#include "gui/controls/edit_text_end.h"

#include "gui/text/text_boundary.h"

EditTextEnd MoveCaretToEnd(HWND box)
{
    // The end from the last line's start and length: these answers are cheap on any length of
    // text, while moving the caret makes the box lay out its lines again there.
    const auto lastLine = static_cast<int32_t>(SendMessageW(box, EM_GETLINECOUNT, 0, 0)) - 1;
    const LRESULT lastLineStart = SendMessageW(box, EM_LINEINDEX, lastLine, 0);
    const auto end = static_cast<int32_t>(lastLineStart + SendMessageW(box, EM_LINELENGTH, lastLineStart, 0));
    if (CaretPosition(box) != end) SendMessageW(box, EM_SETSEL, end, end);
    return {WindowTextUnits(box), end, lastLine};
}

bool LastLineHasText(HWND box)
{
    const auto lastLine = static_cast<int32_t>(SendMessageW(box, EM_GETLINECOUNT, 0, 0)) - 1;
    return SendMessageW(box, EM_LINELENGTH, SendMessageW(box, EM_LINEINDEX, lastLine, 0), 0) > 0;
}

int32_t CaretPosition(HWND box)
{
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == end ? static_cast<int32_t>(end) : -1;
}

int32_t InsertAtCaret(HWND box, const char* text, int32_t length, int32_t unitsBefore)
{
    if (length == 0) return unitsBefore;
    const int32_t units = ReplaceSelectionWithGbk(box, text, length);
    const int32_t after = WindowTextUnits(box);
    return after - unitsBefore == units ? after : -1;
}

void CutBackTo(HWND box, int32_t position)
{
    const int32_t units = WindowTextUnits(box);
    SendMessageW(box, EM_SETSEL, position, units > position ? units : position);
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

void ShowLineAtTop(HWND box, int32_t line)
{
    const auto first = static_cast<int32_t>(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0));
    // The control does not scroll past its last line: a short addition near the end leaves the
    // end of the text in view, all of the addition with it.
    if (line != first) SendMessageW(box, EM_LINESCROLL, 0, line - first);
}
