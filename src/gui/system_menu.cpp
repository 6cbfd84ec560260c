// The system menu's own items: adding them, their check marks and their enabled state.
#include "gui/system_menu.h"

bool AddSystemMenuCheckItem(HWND window, UINT command, const char* text, bool checked, Handler handler)
{
    if (!IsItemCommand(command)) return false;
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return false;
    if (SystemCommandsOf(window).empty() && !AppendMenuA(menu, MF_SEPARATOR, 0, nullptr)) return false;
    if (!AppendMenuA(menu, MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), command, text)) return false;
    RegisterSystemCommand(window, command, handler);
    return true;
}

void SetSystemMenuCheck(HWND window, UINT command, bool checked)
{
    CheckMenuItem(GetSystemMenu(window, FALSE), command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool SystemMenuChecked(HWND window, UINT command)
{
    UINT state = GetMenuState(GetSystemMenu(window, FALSE), command, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED);
}

void EnableSystemMenuItems(HWND window, bool enabled)
{
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    // By command: the search goes into submenus too.
    for (UINT command : SystemCommandsOf(window))
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}
