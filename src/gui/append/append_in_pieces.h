// Appending a long text to an edit box in pieces of whole lines, with progress, stoppable.
#pragma once

#include <cstdint>

#include "gui/controls/edit_box.h"
#include "runtime/text/text.h"

enum class AppendOutcome {
    Whole,           // all of the text stands at the end of the box
    Stopped,         // asked to stop: the lines appended so far stay, whole and in order
    ListChanged,     // the box's text changed by another hand between pieces: nothing more went in
    Refused,         // the box refused the first piece: it holds its old text again
    RefusedPartway,  // the box refused a later piece: the lines before it stay, whole
};

// Shows how far the append is, in percent; called between pieces once the append shows progress.
using ProgressHandler = void (*)(int32_t percent);

// Appends text (whole lines, each ending in "\n") at the end of the box, piece by piece, without
// reading or rewriting what is there; the pieces are sized by the time they take (PiecePace).
// An append that has run for about half a second goes on as ResponsiveWork on the box's
// top-level window: between pieces the window repaints, progress is called, and Esc or a close
// stops it; a change of the box's text by anything else then (WM_SETTEXT, WM_PASTE,
// EM_REPLACESEL from another program) stops it too, with that text left as it was made. A
// piece the box refuses (EN_ERRSPACE, EN_MAXTEXT, or less of it than sent) is taken out
// again, so no line is ever cut; a line longer than the pace allows goes in in parts, and a
// stop within it takes its part out again (a change by another hand leaves it, for the text is
// no longer the append's to cut). A shorter append looks as one EditBox.AppendText. Either way
// the first line of the text ends up at the top of the box (or the end of the text, where the
// box cannot scroll that far), unless the text changed; the box does not repaint until the end.
// Each piece goes in as UTF-16, converted from the GBK text just before it is appended.
AppendOutcome AppendInPieces(EditBox& box, TextValue text, ProgressHandler progress);
