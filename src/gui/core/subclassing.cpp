// Subclassing of windows the framework did not create.
#include "gui/core/subclassing.h"

#include <exception>

#include "gui/core/control_registry.h"
#include "gui/core/pending_exception.h"
#include "gui/core/message_routing.h"
#include "gui/core/window_handle.h"

namespace {

SubclassEntry* FindSubclassEntry(int32_t window)
{
    int32_t count = ArrayElementCount(SubclassRegistry);
    for (int32_t index = 1; index <= count; ++index) {
        SubclassEntry* entry = ArrayElementAt<SubclassEntry*>(SubclassRegistry, index);
        if (entry->handle == window) return entry;
    }
    return nullptr;
}

}  // namespace

void SubclassWindow(int32_t window)
{
    if (FindSubclassEntry(window)) return;
    if (!SubclassRegistry) SubclassRegistry = CreateEmptyArray();
    const int32_t count = ArrayElementCount(SubclassRegistry) + 1;
    ResizeRecordArray(SubclassRegistry, count, sizeof(SubclassEntry));
    SubclassEntry* entry = ArrayElementAt<SubclassEntry*>(SubclassRegistry, count);
    entry->handle = window;
    entry->previousProcedure = GetWindowLongW(AsWindow(window), GWL_WNDPROC);
    // Not examined: a window that refuses keeps its own procedure and routes nothing.
    SetWindowLongW(AsWindow(window), GWL_WNDPROC, HandleValue(reinterpret_cast<const void*>(&SubclassProcedure)));
}

LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (RouteMessage(window, message, wParam, lParam) == 0) return 0;
        if (SubclassEntry* entry = FindSubclassEntry(HandleValue(window))) {
            return CallWindowProcW(reinterpret_cast<WNDPROC>(static_cast<intptr_t>(entry->previousProcedure)), window,
                                   message, wParam, lParam);
        }
        // Its entry gone with the registries at tear-down: the window still gets default processing.
        return DefWindowProcW(window, message, wParam, lParam);
    } catch (...) {
        KeepPendingException(std::current_exception());
        return 0;
    }
}
