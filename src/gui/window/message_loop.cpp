// RunMessageLoop.
#include "gui/window/message_loop.h"

#include <windows.h>

#include "gui/core/control_registry.h"
#include "gui/core/pending_exception.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/window/dialog_keys.h"

int32_t RunMessageLoop()
{
    MSG message{};
    // Any answer but 0 (the quit message) counts as a message, -1 included.
    while (GetMessageW(&message, nullptr, 0, 0) != 0) {
        if (!RunControlShortcut(message) && !HandleDialogKeys(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        RethrowPendingException();
    }
    MainWindowHandle = 0;
    ModuleInstance = 0;
    return static_cast<int32_t>(message.wParam);
}
