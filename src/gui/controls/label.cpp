// Label: creation and the label's own operation.
#include "gui/controls/label.h"

#include <windows.h>

#include "gui/core/child_control.h"
#include "gui/core/control_registry.h"
#include "gui/core/window_handle.h"

namespace {

// The styles of a kind, or 0 for a kind a label does not have. Only the text kinds start a
// group, so the radio buttons between two text labels form one.
int32_t StylesOfKind(int32_t kind)
{
    switch (kind) {
    case LabelCentred: return WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER;
    case LabelLeft: return WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
    case LabelRight: return WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT;
    case LabelPicture: return WS_CHILD | WS_VISIBLE | SS_BITMAP;
    case LabelHorizontalLine: return WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ;
    case LabelVerticalLine: return WS_CHILD | WS_VISIBLE | SS_ETCHEDVERT;
    default: return 0;
    }
}

int32_t LabelCreate(Label& label, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                    Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height, Optional<int32_t> kind)
{
    label.assignedId = NextControlId();
    const int32_t styles = StylesOfKind(kind.Or(LabelRight));
    if (styles == 0) return 0;
    return CreateChildControl(label, label.assignedId,
                              {parent, 0, "Static", caption.Or("HPX静态控件"), left.Or(0), top.Or(0), width.Or(80),
                               height.Or(32), styles, false});
}

// The previous image is the caller's affair: neither returned nor deleted.
void LabelSetPicture(Label& label, int32_t bitmap)
{
    SendMessageW(AsWindow(label.handle), STM_SETIMAGE, IMAGE_BITMAP, bitmap);
}

constexpr LabelOperations LabelTable = {
    MakeCommonOperations(&CommonDestroy, &CopyObject<Label>),  // 0 to 22
    &LabelCreate,                                             // 23
    &LabelSetPicture,                                         // 24
};

}  // namespace

Label* Label::Construct() { return AllocateObject<Label>(LabelTable.common); }
