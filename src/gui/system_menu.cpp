// The system menu's own items: adding them, their check marks and their enabled state.
#include "gui/system_menu.h"

#include "gui/text_boundary.h"

namespace {

bool AddItem(HWND window, UINT command, UINT flags, const char* text, Handler handler)
{
    if (!IsItemCommand(command)) return false;
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return false;
    if (SystemCommandsOf(window).empty() && !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) return false;
    if (!AppendMenuItem(menu, flags, command, text)) return false;
    RegisterSystemCommand(window, command, handler);
    return true;
}

}  // namespace

bool AddSystemMenuCheckItem(HWND window, UINT command, const char* text, bool checked, Handler handler)
{
    return AddItem(window, command, checked ? MF_CHECKED : MF_UNCHECKED, text, handler);
}

bool AddSystemMenuItem(HWND window, UINT command, const char* text, Handler handler)
{
    return AddItem(window, command, MF_STRING, text, handler);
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
