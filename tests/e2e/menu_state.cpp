// menu_state.dll: loaded by window_probe.exe into the program's own process, where a window's
// system menu can be read (Wine gives no other process a window's menu), and asked from there.
#include <windows.h>

// A thread's start routine: GetMenuState of the item command in the system menu of this
// process's main window, or 0xFFFFFFFF when there is no such window or item.
extern "C" __declspec(dllexport) DWORD WINAPI ReadSystemMenuState(void* command)
{
    HWND window = FindWindowA("MyWindow", nullptr);
    HMENU menu = window ? GetSystemMenu(window, FALSE) : nullptr;
    if (!menu) return 0xFFFFFFFF;
    return GetMenuState(menu, static_cast<UINT>(reinterpret_cast<UINT_PTR>(command)), MF_BYCOMMAND);
}
