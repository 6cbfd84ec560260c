// The window part of every child control's Create.
#include "gui/core/child_control.h"

#include <windows.h>

#include <cstdlib>

#include "gui/core/control_font.h"
#include "gui/core/control_registry.h"
#include "gui/core/subclassing.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"

int32_t CreateChildControl(ControlObject& object, int32_t assignedId, const ChildControlRequest& request)
{
    const bool subclassParent = request.parent < 0;
    const int32_t parent = std::abs(request.parent);

    const std::wstring caption = request.wideCaption ? *request.wideCaption : WideText(request.caption);
    HWND created = CreateWindowWithWideText(static_cast<DWORD>(request.extendedStyle), request.windowClass, caption,
                                            static_cast<DWORD>(request.style), request.left, request.top,
                                            request.width, request.height, AsWindow(parent),
                                            reinterpret_cast<HMENU>(static_cast<intptr_t>(assignedId)),
                                            AsInstance(ModuleInstance));
    const int32_t handle = HandleValue(created);
    const bool succeeded = request.positiveHandleOnly ? handle > 0 : handle != 0;
    if (!succeeded) return 0;

    object.SetCommonFields(request.left, request.top, request.width, request.height, 1, handle, assignedId);
    RegisterEntry(assignedId, handle, true);
    SetControlFont(handle, ControlFontFace, ControlFontHeight);
    if (subclassParent) SubclassWindow(parent);
    return handle;
}
