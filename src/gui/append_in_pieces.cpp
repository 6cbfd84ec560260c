// AppendInPieces: the pieces, when progress starts, and what a stop or a refusal leaves.
#include "gui/append_in_pieces.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "gui/edit_text_end.h"
#include "gui/responsive_work.h"
#include "gui/window_handle.h"

namespace {

// An append that has run this long shows progress and can be stopped.
constexpr DWORD ProgressAfterMs = 500;

// The first piece: a short batch goes in as one piece, as one EditBox.AppendText. Later pieces
// are sized from the time the last one took, so that each takes about PieceMs and the window
// repaints and sees Esc that often. But under Wine each replace also walks the box's whole text
// several times (measured: about 0.17 s a piece at 10^6 lines), so no piece is shorter than a
// quarter of the text already in the box: the pieces' cost beyond their own lines stays a small
// part of the whole (about five walks of the final text), and the last one is a fifth of a batch
// onto an empty list.
constexpr uint32_t FirstPieceBytes = 1u << 17;
constexpr uint32_t SmallestPieceBytes = 1u << 14;
constexpr uint32_t LargestPieceBytes = 1u << 24;
constexpr DWORD PieceMs = 400;

// The size of the next piece after one of size bytes took elapsedMs, onto a box that holds
// boxBytes now (the tick count's steps are coarse, so a piece that seemed to take no time only
// grows fourfold).
uint32_t NextPieceBytes(uint32_t size, DWORD elapsedMs, uint32_t boxBytes)
{
    const uint64_t timed =
        std::min<uint64_t>(uint64_t(size) * PieceMs / std::max<DWORD>(elapsedMs, 1), uint64_t(size) * 4);
    return static_cast<uint32_t>(
        std::clamp<uint64_t>(std::max<uint64_t>(timed, boxBytes / 4), SmallestPieceBytes, LargestPieceBytes));
}

// The end of the piece that starts at offset and takes about size bytes: just after the line
// break at or beyond offset + size, or the end of the text. A "\n" is never part of a GBK
// character, so the byte search cannot cut one.
uint32_t PieceEnd(const char* text, uint32_t length, uint32_t offset, uint32_t size)
{
    if (length - offset <= size) return length;
    const void* lineEnd = std::memchr(text + offset + size - 1, '\n', length - offset - size + 1);
    return lineEnd ? static_cast<uint32_t>(static_cast<const char*>(lineEnd) - text) + 1 : length;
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
    const DWORD started = GetTickCount();
    int32_t units = start.units;
    uint32_t done = 0;
    uint32_t pieceBytes = FirstPieceBytes;
    while (done < length) {
        const DWORD pieceStarted = GetTickCount();
        const uint32_t end = PieceEnd(text, length, done, pieceBytes);
        const auto size = static_cast<int32_t>(end - done);
        units = InsertAtCaret(window, text + done, size, units);
        if (units < 0) {
            CutBackTo(window, start.position);
            return AppendOutcome::Refused;
        }
        done = end;
        const int32_t caret = CaretPosition(window);
        // The box's text before the append is known in units only, each one or two bytes.
        pieceBytes = NextPieceBytes(static_cast<uint32_t>(size), GetTickCount() - pieceStarted,
                                    static_cast<uint32_t>(start.units) + done);
        if (done == length) break;

        if (!work && GetTickCount() - started >= ProgressAfterMs) {
            work.emplace(GetAncestor(window, GA_ROOT));
            pause.emplace(window);
        }
        if (work) {
            if (progress) progress(static_cast<int32_t>(uint64_t(done) * 100 / length));
            pause->HoldBack();
            if (!work->KeepResponsive()) break;
            // Nothing in the pump should move the caret; should anything have, back to the end.
            if (CaretPosition(window) != caret) units = MoveCaretToEnd(window).units;
        }
    }
    ShowLineAtTop(window, start.line);
    // The work's last pump with the box still held back; then the box repaints once, from the
    // message loop, as after one SetWindowTextW.
    if (pause) pause->HoldBack();
    work.reset();
    pause.reset();
    return done == length ? AppendOutcome::Whole : AppendOutcome::Stopped;
}
