// EM_LINEFROMCHAR, EM_LINEINDEX, EM_LINELENGTH and EM_GETLINE, in their W form.
#include "gui/text/edit_line.h"

#include <algorithm>

#include "runtime/text/gbk_wide.h"

namespace {

// The length of the line that starts at start, in UTF-16 units, without its line break.
int32_t LineLengthAt(HWND box, int32_t start)
{
    return static_cast<int32_t>(SendMessageW(box, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
}

}  // namespace

int32_t CaretLineOf(HWND box)
{
    return static_cast<int32_t>(SendMessageW(box, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
}

int32_t LineStartOf(HWND box, int32_t line)
{
    if (line < 0) return -1;
    return static_cast<int32_t>(SendMessageW(box, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
}

bool StartsTextLine(HWND box, int32_t line, int32_t start)
{
    if (line <= 0) return true;
    const int32_t above = LineStartOf(box, line - 1);
    if (start < 0 || above < 0) return true;
    // A wrapped line's characters, the blanks it wraps at included, run on into the next line
    // with nothing between; a line break stands between a line and the next.
    return above + LineLengthAt(box, above) < start;
}

int32_t FewestCharactersWrapped(HWND box)
{
    RECT client{};
    GetClientRect(box, &client);
    HDC dc = GetDC(box);
    if (!dc) return 1;
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(box, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    const bool measured = GetTextMetricsW(dc, &metrics) && metrics.tmMaxCharWidth > 0;
    SelectObject(dc, previous);
    ReleaseDC(box, dc);
    return measured ? std::max<int32_t>(client.right / metrics.tmMaxCharWidth, 1) : 1;
}

std::string EditLineGbk(HWND box, int32_t line, int32_t start)
{
    return GbkFromWideWithQuestionMarks(EditLineWide(box, line, start));
}

std::wstring EditLineWide(HWND box, int32_t line, int32_t start)
{
    if (start < 0) return {};
    const int32_t length = std::min<int32_t>(LineLengthAt(box, start), 0xFFFF);
    if (length <= 0) return {};
    // The buffer's size in characters goes in its first WORD; the line comes back without a NUL.
    std::wstring text(static_cast<size_t>(length), L'\0');
    text[0] = static_cast<wchar_t>(length);
    const LRESULT copied = SendMessageW(box, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}
