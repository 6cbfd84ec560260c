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

// The first piece: a short batch goes in as one piece, as one EditBox.AppendText. Each later
// piece is as long as all the pieces before it, so a batch of n bytes takes about log2 of
// n / FirstPieceBytes pieces. Under Wine each replace costs more the longer the text it goes
// into, beyond its own length: many pieces cost far more than few (measured on 10^6 lines, 5
// pieces 1.08 times one SetWindowTextA of the whole text, 10 pieces 1.6 times).
constexpr uint32_t FirstPieceBytes = 1u << 18;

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
    explicit RedrawPause(HWND box) : box_(box) { SendMessageA(box_, WM_SETREDRAW, FALSE, 0); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;
    ~RedrawPause()
    {
        SendMessageA(box_, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(box_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }

private:
    HWND box_;
};

}  // namespace

// The piece from the start of text to end, NUL-terminated for as long as it exists.
class LentPiece {
public:
    LentPiece(TextValue text, uint32_t end) : at_(text + end), kept_(*at_) { *at_ = '\0'; }
    LentPiece(const LentPiece&) = delete;
    LentPiece& operator=(const LentPiece&) = delete;
    ~LentPiece() { *at_ = kept_; }

private:
    char* at_;
    char kept_;
};

AppendOutcome AppendInPieces(EditBox& box, TextValue text, ProgressHandler progress)
{
    HWND window = AsWindow(box.handle);
    const auto length = static_cast<uint32_t>(text ? std::strlen(text) : 0);
    const EditTextEnd start = MoveCaretToEnd(window);
    if (length == 0) return AppendOutcome::Whole;

    std::optional<ResponsiveWork> work;
    std::optional<RedrawPause> pause;
    const DWORD started = GetTickCount();
    int32_t bytes = start.bytes;
    uint32_t done = 0;
    uint32_t pieceBytes = FirstPieceBytes;
    while (done < length) {
        const uint32_t end = PieceEnd(text, length, done, pieceBytes);
        const auto size = static_cast<int32_t>(end - done);
        bool inserted;
        {
            LentPiece piece(text, end);
            inserted = InsertAtCaret(window, text + done, size, bytes);
        }
        if (!inserted) {
            CutBackTo(window, start.position);
            return AppendOutcome::Refused;
        }
        bytes += size;
        done = end;
        const int32_t caret = CaretPosition(window);
        pieceBytes = std::max(FirstPieceBytes, done);
        if (done == length) break;

        if (!work && GetTickCount() - started >= ProgressAfterMs) {
            work.emplace(GetAncestor(window, GA_ROOT));
            pause.emplace(window);
        }
        if (work) {
            if (progress) progress(static_cast<int32_t>(uint64_t(done) * 100 / length));
            if (!work->KeepResponsive()) break;
            // Nothing in the pump should move the caret; should anything have, back to the end.
            if (CaretPosition(window) != caret) bytes = MoveCaretToEnd(window).bytes;
        }
    }
    ShowLineAtTop(window, start.line);
    return done == length ? AppendOutcome::Whole : AppendOutcome::Stopped;
}
