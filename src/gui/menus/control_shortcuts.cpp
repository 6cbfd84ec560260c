// The shortcuts' table and their keys in the message loop.
#include "gui/menus/control_shortcuts.h"

#include <vector>

#include "gui/core/control_registry.h"
#include "gui/core/message_routing.h"
#include "gui/core/window_handle.h"

namespace {

struct Shortcut {
    UINT key;
    Handler handler;
};

std::vector<Shortcut> shortcuts;

bool Down(int key) { return GetKeyState(key) < 0; }

bool InMainWindow(HWND window)
{
    HWND main = AsWindow(MainWindowHandle);
    return main && (window == main || IsChild(main, window));
}

}  // namespace

void SetControlShortcut(UINT key, Handler handler)
{
    std::erase_if(shortcuts, [key](const Shortcut& shortcut) { return shortcut.key == key; });
    if (handler) shortcuts.push_back({key, handler});
}

bool RunControlShortcut(const MSG& message)
{
    if (message.message != WM_KEYDOWN || !Down(VK_CONTROL) || Down(VK_MENU) || Down(VK_SHIFT)) return false;
    if (!InMainWindow(message.hwnd)) return false;
    for (const Shortcut& shortcut : shortcuts) {
        if (shortcut.key != message.wParam) continue;
        // Bit 30: the key was down already, a repeat of the same press.
        if ((message.lParam & (1 << 30)) == 0) FireCommand(shortcut.handler);
        return true;
    }
    return false;
}

void ForgetControlShortcuts() { shortcuts.clear(); }
