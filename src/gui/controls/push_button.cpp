// PushButton: creation and the click handler.
#include "gui/controls/push_button.h"

#include <windows.h>

#include "gui/core/child_control.h"
#include "gui/core/control_registry.h"

namespace {

// The styles of a kind, or 0 for a kind a push button does not have.
int32_t StylesOfKind(int32_t kind)
{
    switch (kind) {
    case ButtonNormal: return WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    case ButtonDefault: return WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    default: return 0;
    }
}

int32_t PushButtonCreate(PushButton& button, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                         Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height,
                         Optional<int32_t> kind)
{
    button.assignedId = NextControlId();
    const int32_t styles = StylesOfKind(kind.Or(ButtonNormal));
    if (styles == 0) return 0;
    return CreateChildControl(button, button.assignedId,
                              {parent, 0, "BUTTON", caption.Or("按钮"), left.Or(0), top.Or(0), width.Or(80),
                               height.Or(32), styles, true});
}

void PushButtonOnClick(PushButton& button, Handler handler)
{
    AttachHandler(button.assignedId, &RegistryEntry::click, handler);
}

constexpr PushButtonOperations PushButtonTable = {
    MakeCommonOperations(&CommonDestroy, &CopyObject<PushButton>),  // 0 to 22
    &PushButtonCreate,                                             // 23
    &PushButtonOnClick,                                            // 24
};

}  // namespace

PushButton* PushButton::Construct() { return AllocateObject<PushButton>(PushButtonTable.common); }
