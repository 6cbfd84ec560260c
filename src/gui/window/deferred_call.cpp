// CallAfterQueuedMessages: the routines wait in the process's own queue; the posted message only
// wakes the window to run the next one.
#include "gui/window/deferred_call.h"

#include <deque>
#include <utility>

namespace {

struct DeferredCall {
    HWND window;
    void (*routine)();
};

// Every window's calls in the order they were posted; only this thread's windows post and run them.
std::deque<DeferredCall> queued;

// A registered message: no other message of the window, the system's or the program's, has it.
// Any program can register the same name and post it, so it carries nothing that is acted on.
UINT DeferredCallMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Tovira deferred call");
    return message;
}

}  // namespace

bool CallAfterQueuedMessages(HWND window, void (*routine)())
{
    const UINT message = DeferredCallMessage();
    if (message == 0) return false;
    queued.push_back({window, routine});
    if (PostMessageW(window, message, 0, 0)) return true;
    queued.pop_back();
    return false;
}

bool AnswerDeferredCall(HWND window, UINT message, LRESULT& answer)
{
    if (message == 0 || message != DeferredCallMessage()) return false;
    answer = 0;
    // A wake-up that finds nothing queued for the window (another program's) does nothing.
    for (auto call = queued.begin(); call != queued.end(); ++call) {
        if (call->window != window) continue;
        void (*routine)() = call->routine;
        queued.erase(call);
        routine();
        break;
    }
    return true;
}
