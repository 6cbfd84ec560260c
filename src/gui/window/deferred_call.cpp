// CallAfterQueuedMessages: a posted message of the framework's own that carries the routine.
#include "gui/window/deferred_call.h"

namespace {

// A registered message: no other message of the window, the system's or the program's, has it.
UINT DeferredCallMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Tovira deferred call");
    return message;
}

}  // namespace

bool CallAfterQueuedMessages(HWND window, void (*routine)())
{
    const UINT message = DeferredCallMessage();
    return message != 0 && PostMessageW(window, message, 0, reinterpret_cast<LPARAM>(routine)) != 0;
}

bool AnswerDeferredCall(UINT message, LPARAM lParam, LRESULT& answer)
{
    if (message == 0 || message != DeferredCallMessage()) return false;
    reinterpret_cast<void (*)()>(lParam)();
    answer = 0;
    return true;
}
