// The operations every window and control shares (positions 2 to 22) and the common Destroy.
#include "gui/core/control_object.h"

#include <windows.h>

#include "gui/core/control_registry.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"

namespace {

HWND WindowOf(const ControlObject& object) { return AsWindow(object.handle); }

RECT WindowRectangle(const ControlObject& object)
{
    RECT rectangle{};
    GetWindowRect(WindowOf(object), &rectangle);  // no window: the rectangle stays zero
    return rectangle;
}

// Where the object's client area starts inside its parent's, or its screen position when it
// has neither parent nor owner.
POINT Position(const ControlObject& object)
{
    if (HWND parent = GetParent(WindowOf(object))) {
        POINT point{0, 0};
        MapWindowPoints(WindowOf(object), parent, &point, 1);
        return point;
    }
    RECT rectangle = WindowRectangle(object);
    return {rectangle.left, rectangle.top};
}

}  // namespace

void CommonDestroy(ControlObject& object)
{
    object.handle = 0;
    object.left = 0;
    object.top = 0;
    object.width = 0;
    object.height = 0;
    object.id = 0;
}

int32_t CommonVisible(ControlObject& object, Optional<bool> value)
{
    if (!value.given) return IsWindowVisible(WindowOf(object)) ? 1 : 0;
    ShowWindow(WindowOf(object), value.value ? SW_SHOW : SW_HIDE);
    object.visible = value.value ? 1 : 0;
    UpdateWindow(WindowOf(object));
    return object.visible;
}

void CommonSetCommonFields(ControlObject& object, int32_t left, int32_t top, int32_t width, int32_t height,
                           int32_t visible, int32_t handle, int32_t id)
{
    object.left = left;
    object.top = top;
    object.width = width;
    object.height = height;
    object.visible = visible;
    object.handle = handle;
    object.id = id;
}

int32_t CommonExists(ControlObject& object) { return IsWindow(WindowOf(object)) ? 1 : 0; }

TextValue CommonText(ControlObject& object, Optional<const char*> value)
{
    if (value.given) {
        // An empty value clears the window's text as any other value replaces it.
        SetWindowGbkText(WindowOf(object), value.value);
        return CopyText(value.value);
    }
    return WindowGbkText(WindowOf(object));
}

int32_t CommonHandle(ControlObject& object) { return object.handle; }

void CommonMove(ControlObject& object, Optional<int32_t> left, Optional<int32_t> top, Optional<int32_t> width,
                Optional<int32_t> height)
{
    if (left.given) object.left = left.value;
    if (top.given) object.top = top.value;
    if (width.given) object.width = width.value;
    if (height.given) object.height = height.value;
    MoveWindow(WindowOf(object), object.left, object.top, object.width, object.height, TRUE);
}

int32_t CommonWidth(ControlObject& object)
{
    RECT rectangle = WindowRectangle(object);
    object.width = rectangle.right - rectangle.left;
    return object.width;
}

int32_t CommonHeight(ControlObject& object)
{
    RECT rectangle = WindowRectangle(object);
    object.height = rectangle.bottom - rectangle.top;
    return object.height;
}

int32_t CommonLeft(ControlObject& object)
{
    object.left = Position(object).x;
    return object.left;
}

int32_t CommonTop(ControlObject& object)
{
    object.top = Position(object).y;
    return object.top;
}

int32_t CommonEnabled(ControlObject& object, Optional<int32_t> value)
{
    if (value.given) EnableWindow(WindowOf(object), value.value != 0);
    return IsWindowEnabled(WindowOf(object)) ? 1 : 0;
}

void CommonOnLeftDown(ControlObject& object, Handler handler) { AttachHandler(object.id, &RegistryEntry::leftDown, handler); }
void CommonOnLeftUp(ControlObject& object, Handler handler) { AttachHandler(object.id, &RegistryEntry::leftUp, handler); }
void CommonOnDoubleClick(ControlObject& object, Handler handler)
{
    AttachHandler(object.id, &RegistryEntry::doubleClick, handler);
}
void CommonOnRightDown(ControlObject& object, Handler handler)
{
    AttachHandler(object.id, &RegistryEntry::rightDown, handler);
}
void CommonOnRightUp(ControlObject& object, Handler handler) { AttachHandler(object.id, &RegistryEntry::rightUp, handler); }
void CommonOnSpareA(ControlObject& object, Handler handler) { AttachHandler(object.id, &RegistryEntry::spareA, handler); }
void CommonOnGotFocus(ControlObject& object, Handler handler) { AttachHandler(object.id, &RegistryEntry::gotFocus, handler); }
void CommonOnLostFocus(ControlObject& object, Handler handler)
{
    AttachHandler(object.id, &RegistryEntry::lostFocus, handler);
}
void CommonOnKey(ControlObject& object, Handler handler) { AttachHandler(object.id, &RegistryEntry::key, handler); }
void CommonOnKeyUp(ControlObject& object, Handler handler) { AttachHandler(object.id, &RegistryEntry::keyUp, handler); }
