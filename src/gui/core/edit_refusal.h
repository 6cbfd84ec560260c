// Whether an edit box said it could not take an insertion: EN_ERRSPACE (it could not have the
// memory) or EN_MAXTEXT (the insertion went beyond its limit and was cut short), as the box's
// parent is told with WM_COMMAND.
#pragma once

#include <windows.h>

#include <cstdint>

// For the routing: a WM_COMMAND notification code of a child window.
void NoteEditNotification(HWND box, int32_t code);

// Watches one box for as long as it exists.
class EditRefusalWatch {
public:
    explicit EditRefusalWatch(HWND box);
    ~EditRefusalWatch();
    EditRefusalWatch(const EditRefusalWatch&) = delete;
    EditRefusalWatch& operator=(const EditRefusalWatch&) = delete;

    // True once the box has sent either notification since the watch began.
    bool refused() const { return refused_; }

private:
    friend void NoteEditNotification(HWND box, int32_t code);

    HWND box_;
    bool refused_ = false;
    EditRefusalWatch* outer_;
};
