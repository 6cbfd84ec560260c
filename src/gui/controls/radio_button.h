// RadioButton: an automatic radio button; the buttons between two text labels form one group.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/core/control_object.h"
#include "gui/core/optional.h"

struct RadioButton;

struct RadioButtonOperations {
    CommonOperations common;  // 0 to 22
    int32_t (*Create)(RadioButton& button, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                      Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height);  // 23
    bool (*Checked)(RadioButton& button, Optional<bool> value);                                 // 24
    void (*OnClick)(RadioButton& button, Handler handler);                                      // 25
};
static_assert(OperationPosition(offsetof(RadioButtonOperations, Create)) == 23);
static_assert(OperationPosition(offsetof(RadioButtonOperations, Checked)) == 24);
static_assert(OperationPosition(offsetof(RadioButtonOperations, OnClick)) == 25);

struct RadioButton : ControlOf<RadioButton, RadioButtonOperations> {
    int32_t assignedId;  // the control id taken at the start of Create

    static RadioButton* Construct();

    // Defaults: "单选框", (0, 0), 80 x 24. No kind.
    int32_t Create(int32_t parent, Optional<const char*> caption = {}, Optional<int32_t> left = {},
                   Optional<int32_t> top = {}, Optional<int32_t> width = {}, Optional<int32_t> height = {})
    {
        return Operations().Create(*this, parent, caption, left, top, width, height);
    }
    // Without a value: true when checked. With one: checks or clears this button only (the
    // others of its group keep their state) and returns the system's answer, which is false.
    bool Checked(Optional<bool> value = {}) { return Operations().Checked(*this, value); }
    // Run on BN_CLICKED.
    void OnClick(Handler handler) { Operations().OnClick(*this, handler); }
};
static_assert(sizeof(RadioButton) == sizeof(ControlObject) + 4);
