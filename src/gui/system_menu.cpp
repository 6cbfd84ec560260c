// The system menu's own items: adding them, their check marks, and running their handlers.
#include "gui/system_menu.h"

#include <vector>

#include "gui/message_routing.h"
#include "gui/text_boundary.h"

namespace {

struct ItemCommand {
    HWND window;
    UINT command;
    Handler handler;
};

std::vector<ItemCommand> commands;

bool HasItems(HWND window)
{
    for (const ItemCommand& item : commands)
        if (item.window == window) return true;
    return false;
}

}  // namespace

namespace {

bool AddItem(HWND window, UINT command, UINT flags, const char* text, Handler handler)
{
    if (!IsItemCommand(command)) return false;
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return false;
    if (!HasItems(window) && !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) return false;
    if (!AppendMenuItem(menu, flags, command, text)) return false;
    commands.push_back({window, command, handler});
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

bool RunSystemMenuCommand(HWND window, WPARAM wParam)
{
    auto command = static_cast<UINT>(wParam & 0xFFF0);
    for (const ItemCommand& item : commands) {
        if (item.window == window && item.command == command) {
            FireEvent(item.handler);
            return true;
        }
    }
    return false;
}

void ForgetSystemMenuCommands() { commands.clear(); }
