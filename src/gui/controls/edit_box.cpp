// EditBox: creation and the edit box's own operations.
#include "gui/controls/edit_box.h"

#include <windows.h>

#include "gui/core/child_control.h"
#include "gui/core/control_registry.h"
#include "gui/controls/edit_text_end.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"
#include "runtime/text/owned_text.h"

namespace {

// The styles of a kind, or 0 for a kind an edit box does not have.
int32_t StylesOfKind(int32_t kind)
{
    switch (kind) {
    case EditSingleLine:
        return WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    case EditMultiLine:
        return WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL;
    default:
        return 0;
    }
}

int32_t EditBoxCreate(EditBox& box, int32_t parent, Optional<const char*> caption, Optional<int32_t> left,
                      Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height, Optional<int32_t> kind)
{
    box.assignedId = NextControlId();
    const int32_t styles = StylesOfKind(kind.Or(EditSingleLine));
    if (styles == 0) return 0;
    const int32_t handle =
        CreateChildControl(box, box.assignedId,
                           {parent, WS_EX_CLIENTEDGE, "Edit", caption.Or(""), left.Or(0), top.Or(0), width.Or(80),
                            height.Or(24), styles, false});
    // Windows applies the limit to replaced selections too (32,767 characters by default), so
    // an append would stop there: 0 raises it to the most each kind can hold.
    if (handle) SendMessageW(AsWindow(handle), EM_SETLIMITTEXT, 0, 0);
    return handle;
}

TextValue EditBoxContent(EditBox& box, Optional<const char*> value) { return CommonText(box, value); }

bool EditBoxAppendText(EditBox& box, const char* addition)
{
    HWND window = AsWindow(box.handle);
    const EditTextEnd end = MoveCaretToEnd(window);
    if (InsertAtCaret(window, addition ? addition : "", TextLength(addition), end.units) < 0) {
        CutBackTo(window, end.position);
        return false;
    }
    ShowLineAtTop(window, end.line);
    return true;
}

void EditBoxSetReadOnly(EditBox& box, int32_t readOnly)
{
    SendMessageW(AsWindow(box.handle), EM_SETREADONLY, readOnly == 1 ? 1 : 0, 0);
}

void EditBoxOnContentChanged(EditBox& box, Handler handler)
{
    AttachHandler(box.assignedId, &RegistryEntry::contentChanged, handler);
}

constexpr EditBoxOperations EditBoxTable = {
    MakeCommonOperations(&CommonDestroy, &CopyObject<EditBox>),  // 0 to 22
    &EditBoxCreate,                                             // 23
    &EditBoxContent,                                            // 24
    &EditBoxAppendText,                                         // 25
    &EditBoxSetReadOnly,                                        // 26
    &EditBoxOnContentChanged,                                   // 27
};

}  // namespace

int32_t TextUnitsOf(const ControlObject& object) { return WindowTextUnits(AsWindow(object.handle)); }

EditBox* EditBox::Construct() { return AllocateObject<EditBox>(EditBoxTable.common); }
