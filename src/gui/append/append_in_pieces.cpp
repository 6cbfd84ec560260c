// AppendInPieces: the pieces, when progress starts, and what a stop, a change or a refusal leaves.
#include "gui/append/append_in_pieces.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "gui/core/edit_refusal.h"
#include "gui/controls/edit_text_end.h"
#include "gui/append/piece_pace.h"
#include "gui/window/responsive_work.h"
#include "gui/core/window_handle.h"
#include "runtime/text/gbk_walk.h"
#include "runtime/system/seconds_now.h"

namespace {

// An append that has run this long shows progress and can be stopped.
constexpr double ProgressAfterSeconds = 0.5;

// Where the box's text ends, in the control's positions, from its last line: cheap on any
// length of text, unlike the length of the whole text.
int32_t EndPosition(HWND box)
{
    const auto lastLine = static_cast<int32_t>(SendMessageW(box, EM_GETLINECOUNT, 0, 0)) - 1;
    const LRESULT lastLineStart = SendMessageW(box, EM_LINEINDEX, lastLine, 0);
    return static_cast<int32_t>(lastLineStart + SendMessageW(box, EM_LINELENGTH, lastLineStart, 0));
}

// The most of one line that goes into the box in one replace. A control that lays out each
// inserted line may take more than linear time in its length (measured under Wine: a line of
// 14 KB took 0.66 s in one replace, 0.24 s in replaces of 4 KB); parts this long cost a few
// more replaces where it does not.
constexpr uint32_t LongestLinePart = 1u << 12;

// The end of the piece that starts at offset (where a character starts) and takes about size
// bytes: just after the line break at or beyond offset + size, or the end of the text. A line
// longer than LongestLinePart ends the piece before it, or, when the piece starts with it,
// makes a piece of its own of LongestLinePart, cut where a character starts (never between
// "\r" and "\n"). A "\n" is never part of a GBK character, so the byte search cannot cut one.
uint32_t PieceEnd(const char* text, uint32_t length, uint32_t offset, uint32_t size)
{
    uint32_t at = offset;
    while (at < length && at - offset < size) {
        const uint32_t part = std::min(length - at, LongestLinePart);
        if (const void* lineEnd = std::memchr(text + at, '\n', part)) {
            at = static_cast<uint32_t>(static_cast<const char*>(lineEnd) - text) + 1;
        } else if (part < LongestLinePart) {
            return length;
        } else if (at > offset) {
            return at;
        } else {
            uint32_t end = offset;
            while (end - offset < LongestLinePart || text[end - 1] == '\r')
                end = static_cast<uint32_t>(NextGbkCharacter(text, end, length));
            return end;
        }
    }
    return at;
}

// Keeps the box from repainting until the end once the window repaints between pieces: a
// repaint there costs more than a piece on a long text.
class RedrawPause {
public:
    explicit RedrawPause(HWND box) : box_(box) { SendMessageW(box_, WM_SETREDRAW, FALSE, 0); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;
    // Before each pump. Wine's edit control is sent WM_PAINT for what a replace invalidated even
    // with redraw off, and each such paint walks the whole text (measured: 0.25 s at 2 x 10^5
    // lines); with its update region validated no WM_PAINT comes for it.
    void HoldBack() const { ValidateRect(box_, nullptr); }
    ~RedrawPause()
    {
        SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(box_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }

private:
    HWND box_;
};

}  // namespace

AppendOutcome AppendInPieces(EditBox& box, TextValue text, ProgressHandler progress)
{
    HWND window = AsWindow(box.handle);
    const auto length = static_cast<uint32_t>(text ? std::strlen(text) : 0);
    const EditTextEnd start = MoveCaretToEnd(window);
    if (length == 0) return AppendOutcome::Whole;

    std::optional<ResponsiveWork> work;
    std::optional<RedrawPause> pause;
    const EditRefusalWatch refusals(window);
    PiecePace pace;
    const double started = SecondsNow();
    int32_t units = start.units;
    uint32_t done = 0;
    int32_t lineStart = start.position;  // where the line being appended starts
    AppendOutcome outcome = AppendOutcome::Whole;
    while (done < length) {
        const double pieceStarted = SecondsNow();
        const uint32_t end = PieceEnd(text, length, done, pace.NextPieceBytes(static_cast<uint32_t>(units)));
        const auto size = static_cast<int32_t>(end - done);
        const int32_t unitsAfter = InsertAtCaret(window, text + done, size, units);
        if (unitsAfter < 0 || refusals.refused()) {
            // What the box took of the line goes again: the lines before it stay whole.
            CutBackTo(window, lineStart);
            outcome = lineStart == start.position ? AppendOutcome::Refused : AppendOutcome::RefusedPartway;
            break;
        }
        const auto textBefore = static_cast<uint32_t>(units);
        units = unitsAfter;
        done = end;
        const bool lineEnded = text[done - 1] == '\n';
        if (lineEnded) lineStart = CaretPosition(window);
        if (done == length) break;

        if (!work && SecondsNow() - started >= ProgressAfterSeconds) {
            work.emplace(GetAncestor(window, GA_ROOT));
            pause.emplace(window);
        }
        bool goOn = true;
        if (work) {
            if (progress) progress(static_cast<int32_t>(uint64_t(done) * 100 / length));
            const int32_t caret = CaretPosition(window);
            pause->HoldBack();
            goOn = work->KeepResponsive();
            // Something else changed the text, or moved the caret, while the window was pumped:
            // no name goes into a text the append does not know.
            if (CaretPosition(window) != caret || EndPosition(window) != caret) {
                outcome = AppendOutcome::ListChanged;
                break;
            }
        }
        // The look at the queue is part of what the piece cost.
        pace.Took(static_cast<uint32_t>(size), textBefore, SecondsNow() - pieceStarted);
        if (!goOn) {
            // Only whole lines stay: the part of a long line appended so far goes again.
            if (!lineEnded) CutBackTo(window, lineStart);
            outcome = AppendOutcome::Stopped;
            break;
        }
    }
    if (outcome != AppendOutcome::ListChanged) ShowLineAtTop(window, start.line);
    // The work's last pump with the box still held back; then the box repaints once, from the
    // message loop, as after one SetWindowTextW.
    if (pause) pause->HoldBack();
    work.reset();
    pause.reset();
    return outcome;
}
