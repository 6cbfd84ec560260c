// Label: a child "Static" window showing a text, a picture or an etched line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/core/control_kind.h"
#include "gui/core/control_object.h"
#include "gui/core/optional.h"

struct Label;

struct LabelOperations {
    CommonOperations common;  // 0 to 22
    int32_t (*Create)(Label& label, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                      Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height,
                      Optional<int32_t> kind);           // 23
    void (*SetPicture)(Label& label, int32_t bitmap);  // 24
};
static_assert(OperationPosition(offsetof(LabelOperations, Create)) == 23);
static_assert(OperationPosition(offsetof(LabelOperations, SetPicture)) == 24);

struct Label : ControlOf<Label, LabelOperations> {
    int32_t assignedId;  // the control id taken at the start of Create

    static Label* Construct();

    // Defaults: "HPX静态控件", (0, 0), 80 x 32, LabelRight. Kinds 20 to 25 (LabelCentred to
    // LabelVerticalLine); any other creates nothing. The three text kinds start a group.
    int32_t Create(int32_t parent, Optional<const char*> caption = {}, Optional<int32_t> left = {},
                   Optional<int32_t> top = {}, Optional<int32_t> width = {}, Optional<int32_t> height = {},
                   Optional<int32_t> kind = {})
    {
        return Operations().Create(*this, parent, caption, left, top, width, height, kind);
    }
    // Shows bitmap in a LabelPicture; the previous image is neither returned nor deleted.
    void SetPicture(int32_t bitmap) { Operations().SetPicture(*this, bitmap); }
};
static_assert(sizeof(Label) == sizeof(ControlObject) + 4);
