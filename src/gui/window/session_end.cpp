// The session-end handlers of windows.
#include "gui/window/session_end.h"

#include <vector>

#include "gui/core/message_routing.h"

namespace {

struct SessionEnd {
    HWND window;
    Handler handler;
};

std::vector<SessionEnd> handlers;

}  // namespace

void OnSessionEnd(HWND window, Handler handler)
{
    std::erase_if(handlers, [window](const SessionEnd& entry) { return entry.window == window; });
    if (handler) handlers.push_back({window, handler});
}

void NoteSessionEnd(HWND window, UINT message, WPARAM wParam)
{
    if (message != WM_ENDSESSION || !wParam) return;
    for (const SessionEnd& entry : handlers)
        if (entry.window == window) FireEvent(entry.handler);
}

void ForgetSessionEndHandlers() { handlers.clear(); }
