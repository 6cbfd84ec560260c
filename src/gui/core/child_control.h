// The creation protocol shared by the framework's child controls.
#pragma once

#include <cstdint>
#include <string>

#include "gui/core/control_object.h"

// What one class's Create has decided before the window exists.
struct ChildControlRequest {
    int32_t parent;          // as given: negative names window -parent and asks to subclass it
    int32_t extendedStyle;
    const char* windowClass;
    const char* caption;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t style;
    bool positiveHandleOnly;  // success needs a handle > 0 as a signed 32-bit number
    const std::wstring* wideCaption = nullptr;  // when given, the caption in place of the GBK one
};

// The window part of a control's Create, after the class has taken its id with NextControlId()
// (the id stands even when creation fails): creates the child window with assignedId as its
// identifier and, on success, registers it (common fields, ControlRegistry entry), gives it the
// control font and subclasses a negative parent. The handle, or 0 with nothing registered.
int32_t CreateChildControl(ControlObject& object, int32_t assignedId, const ChildControlRequest& request);
