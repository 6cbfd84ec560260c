// The watch in force and the notifications it takes.
#include "gui/core/edit_refusal.h"

namespace {
EditRefusalWatch* watching = nullptr;  // the innermost watch, or null
}

EditRefusalWatch::EditRefusalWatch(HWND box) : box_(box), outer_(watching) { watching = this; }

EditRefusalWatch::~EditRefusalWatch() { watching = outer_; }

void NoteEditNotification(HWND box, int32_t code)
{
    if (code != EN_ERRSPACE && code != EN_MAXTEXT) return;
    for (EditRefusalWatch* watch = watching; watch; watch = watch->outer_)
        if (watch->box_ == box) watch->refused_ = true;
}
