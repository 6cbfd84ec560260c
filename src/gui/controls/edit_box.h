// EditBox: a child "Edit" window with a sunken client edge.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/core/control_kind.h"
#include "gui/core/control_object.h"
#include "gui/core/optional.h"

struct EditBox;

struct EditBoxOperations {
    CommonOperations common;  // 0 to 22
    int32_t (*Create)(EditBox& box, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                      Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height,
                      Optional<int32_t> kind);                          // 23
    TextValue (*Content)(EditBox& box, Optional<const char*> value);  // 24
    bool (*AppendText)(EditBox& box, const char* addition);           // 25
    void (*SetReadOnly)(EditBox& box, int32_t readOnly);              // 26
    void (*OnContentChanged)(EditBox& box, Handler handler);          // 27
};
static_assert(OperationPosition(offsetof(EditBoxOperations, Create)) == 23);
static_assert(OperationPosition(offsetof(EditBoxOperations, Content)) == 24);
static_assert(OperationPosition(offsetof(EditBoxOperations, AppendText)) == 25);
static_assert(OperationPosition(offsetof(EditBoxOperations, SetReadOnly)) == 26);
static_assert(OperationPosition(offsetof(EditBoxOperations, OnContentChanged)) == 27);

struct EditBox : ControlOf<EditBox, EditBoxOperations> {
    int32_t assignedId;  // the control id taken at the start of Create

    static EditBox* Construct();

    // Defaults: empty caption, (0, 0), 80 x 24, EditSingleLine. Kinds: EditSingleLine,
    // EditMultiLine; any other creates nothing. The handle, or 0.
    int32_t Create(int32_t parent, Optional<const char*> caption = {}, Optional<int32_t> left = {},
                   Optional<int32_t> top = {}, Optional<int32_t> width = {}, Optional<int32_t> height = {},
                   Optional<int32_t> kind = {})
    {
        return Operations().Create(*this, parent, caption, left, top, width, height, kind);
    }
    // The same as Text: without a value the box's text, with one sets it and returns a copy.
    OwnedText Content(Optional<const char*> value = {}) { return OwnedText(Operations().Content(*this, value)); }
    // Puts addition at the end of the text without reading or rewriting what is there (not
    // undoable), then shows the addition's first line at the top of the box (or the end of the
    // text, where the box cannot scroll that far). False when the box refused the addition in
    // whole or in part: then the box holds its old text again.
    bool AppendText(const char* addition) { return Operations().AppendText(*this, addition); }
    // 1 makes the box read-only; any other value makes it editable.
    void SetReadOnly(int32_t readOnly) { Operations().SetReadOnly(*this, readOnly); }
    // Run on EN_CHANGE.
    void OnContentChanged(Handler handler) { Operations().OnContentChanged(*this, handler); }
};
static_assert(sizeof(EditBox) == sizeof(ControlObject) + 4);

// The length of a window's text in UTF-16 units, without copying it.
int32_t TextUnitsOf(const ControlObject& object);
