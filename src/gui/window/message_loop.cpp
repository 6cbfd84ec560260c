// RunMessageLoop and the exception a handler left pending.
#include "gui/window/message_loop.h"

#include <windows.h>

#include <utility>

#include "gui/core/control_registry.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/window/dialog_keys.h"

namespace {
std::exception_ptr pending;
}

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

void KeepPendingException(std::exception_ptr exception)
{
    if (!pending) pending = std::move(exception);
}

void RethrowPendingException()
{
    if (std::exception_ptr exception = std::exchange(pending, nullptr)) std::rethrow_exception(exception);
}
