// The system menu's own items: adding them, their check and radio marks and their enabled state.
#include "gui/menus/system_menu.h"

#include <algorithm>

#include "gui/text/text_boundary.h"

namespace {

// The first and last commands of the radio group in submenu: its items' commands are in steps
// of 0x10.
std::pair<UINT, UINT> GroupRange(HWND window, HMENU submenu)
{
    UINT first = 0xFFFF, last = 0;
    for (UINT command : SystemCommandsOf(window)) {
        if (SubmenuOfSystemCommand(window, command) != submenu) continue;
        first = std::min(first, command);
        last = std::max(last, command);
    }
    return {first, last};
}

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

bool AddSystemMenuRadioGroup(HWND window, const char* text, std::span<const RadioMenuItem> items, UINT chosen)
{
    if (items.empty()) return false;
    for (size_t at = 0; at < items.size(); ++at)
        if (!IsItemCommand(items[at].command) || items[at].command != items[0].command + 0x10 * at) return false;
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return false;
    // The system menu owns the submenu once it holds it: destroying the one destroys the other.
    HMENU submenu = CreatePopupMenu();
    if (!submenu) return false;
    for (const RadioMenuItem& item : items) {
        if (!AppendMenuItem(submenu, MF_STRING, item.command, item.text)) {
            DestroyMenu(submenu);
            return false;
        }
    }
    if ((SystemCommandsOf(window).empty() && !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) ||
        !AppendMenuItem(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text)) {
        DestroyMenu(submenu);
        return false;
    }
    for (const RadioMenuItem& item : items) RegisterSystemCommand(window, item.command, item.handler, submenu);
    SetSystemMenuRadioChoice(window, chosen);
    return true;
}

void SetSystemMenuRadioChoice(HWND window, UINT command)
{
    HMENU submenu = SubmenuOfSystemCommand(window, command);
    if (!submenu) return;
    const auto [first, last] = GroupRange(window, submenu);
    CheckMenuRadioItem(submenu, first, last, command, MF_BYCOMMAND);
}

UINT SystemMenuRadioChoice(HWND window, UINT anyCommandOfGroup)
{
    HMENU submenu = SubmenuOfSystemCommand(window, anyCommandOfGroup);
    if (!submenu) return 0;
    const auto [first, last] = GroupRange(window, submenu);
    for (UINT command = first; command <= last; command += 0x10)
        if (GetMenuState(submenu, command, MF_BYCOMMAND) & MF_CHECKED) return command;
    return 0;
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
