// RadioButton: creation, the checked state and the click handler.
#include "gui/controls/radio_button.h"

#include <windows.h>

#include "gui/core/child_control.h"
#include "gui/core/control_registry.h"
#include "gui/core/window_handle.h"

namespace {

// Never WS_GROUP: the buttons between two text labels form one group.
constexpr int32_t RadioStyles = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_CENTER | BS_TOP;

int32_t RadioButtonCreate(RadioButton& button, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                          Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height)
{
    button.assignedId = NextControlId();
    return CreateChildControl(button, button.assignedId,
                              {parent, 0, "BUTTON", caption.Or("单选框"), left.Or(0), top.Or(0), width.Or(80),
                               height.Or(24), RadioStyles, true});
}

// BM_SETCHECK touches this button only and answers 0, so the set form returns false.
bool RadioButtonChecked(RadioButton& button, Optional<bool> value)
{
    HWND window = AsWindow(button.handle);
    if (!value.given) return SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return SendMessageW(window, BM_SETCHECK, value.value ? 1 : 0, 0) == 1;
}

void RadioButtonOnClick(RadioButton& button, Handler handler)
{
    AttachHandler(button.assignedId, &RegistryEntry::click, handler);
}

constexpr RadioButtonOperations RadioButtonTable = {
    MakeCommonOperations(&CommonDestroy, &CopyObject<RadioButton>),  // 0 to 22
    &RadioButtonCreate,                                             // 23
    &RadioButtonChecked,                                            // 24
    &RadioButtonOnClick,                                            // 25
};

}  // namespace

RadioButton* RadioButton::Construct() { return AllocateObject<RadioButton>(RadioButtonTable.common); }
