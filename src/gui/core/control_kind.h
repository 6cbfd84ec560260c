// The kinds that select a control's window styles in Create, one numbering for the framework.
#pragma once

#include <cstdint>

enum ControlKind : int32_t {
    ButtonNormal = 0,
    ButtonDefault = 1,
    LabelCentred = 20,
    LabelLeft = 21,
    LabelRight = 22,
    LabelPicture = 23,
    LabelHorizontalLine = 24,
    LabelVerticalLine = 25,
    EditSingleLine = 32,
    EditMultiLine = 33,
};
