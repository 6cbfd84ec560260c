// PushButton: a child "BUTTON" window that runs its click handler when pressed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/core/control_kind.h"
#include "gui/core/control_object.h"
#include "gui/core/optional.h"

struct PushButton;

struct PushButtonOperations {
    CommonOperations common;  // 0 to 22
    int32_t (*Create)(PushButton& button, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                      Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height,
                      Optional<int32_t> kind);                 // 23
    void (*OnClick)(PushButton& button, Handler handler);  // 24
};
static_assert(OperationPosition(offsetof(PushButtonOperations, Create)) == 23);
static_assert(OperationPosition(offsetof(PushButtonOperations, OnClick)) == 24);

struct PushButton : ControlOf<PushButton, PushButtonOperations> {
    int32_t assignedId;  // the control id taken at the start of Create

    static PushButton* Construct();

    // Defaults: "按钮", (0, 0), 80 x 32, ButtonNormal. Kinds: ButtonNormal, ButtonDefault.
    int32_t Create(int32_t parent, Optional<const char*> caption = {}, Optional<int32_t> left = {},
                   Optional<int32_t> top = {}, Optional<int32_t> width = {}, Optional<int32_t> height = {},
                   Optional<int32_t> kind = {})
    {
        return Operations().Create(*this, parent, caption, left, top, width, height, kind);
    }
    // Run on BN_CLICKED, inside the parent's handling of WM_COMMAND.
    void OnClick(Handler handler) { Operations().OnClick(*this, handler); }
};
static_assert(sizeof(PushButton) == sizeof(ControlObject) + 4);
