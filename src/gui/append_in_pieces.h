// Appending a long text to an edit box in pieces of whole lines, with progress, stoppable.
#pragma once

#include <cstdint>

#include "gui/edit_box.h"
#include "runtime/text.h"

enum class AppendOutcome {
    Whole,    // all of the text stands at the end of the box
    Stopped,  // asked to stop: the lines appended so far stay, whole and in order
    Refused,  // the box refused a piece: it holds its old text again
};

// Shows how far the append is, in percent; called between pieces once the append shows progress.
using ProgressHandler = void (*)(int32_t percent);

// Appends text (whole lines, each ending in "\n") at the end of the box, piece by piece, without
// reading or rewriting what is there. An append that has run for about half a second goes on
// as ResponsiveWork on the box's top-level window: between pieces the window repaints, progress
// is called, and Esc or a close stops it. A shorter one looks as one EditBox.AppendText. Either
// way the first line of the text ends up at the top of the box (or the end of the text, where
// the box cannot scroll that far). The box does not repaint until the end.
// Each piece goes in as UTF-16, converted from the GBK text just before it is appended.
AppendOutcome AppendInPieces(EditBox& box, TextValue text, ProgressHandler progress);
