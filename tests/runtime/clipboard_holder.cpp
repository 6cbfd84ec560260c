// A second process for the clipboard tests: holds the clipboard open with a window of its own
// until told to let go.  clipboard_holder.exe READY_EVENT RELEASE_EVENT
#include <windows.h>

int main(int argc, char** argv)
{
    if (argc != 3) return 1;
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
    HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
    if (!ready || !release) return 1;
    // Opened without a window the clipboard would not be locked against other processes under Wine.
    HWND window = CreateWindowExA(0, "STATIC", "clipboard holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!window || !OpenClipboard(window)) return 2;
    SetEvent(ready);
    WaitForSingleObject(release, INFINITE);
    CloseClipboard();
    DestroyWindow(window);
    return 0;
}
