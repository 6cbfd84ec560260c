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

// A submenu of radio items: its commands run from first to last in steps of 0x10.
struct RadioGroup {
    HWND window;
    HMENU menu;
    UINT first;
    UINT last;
};

std::vector<RadioGroup> groups;

const RadioGroup* GroupOf(HWND window, UINT command)
{
    for (const RadioGroup& group : groups)
        if (group.window == window && command >= group.first && command <= group.last) return &group;
    return nullptr;
}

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
    if ((!HasItems(window) && !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) ||
        !AppendMenuItem(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text)) {
        DestroyMenu(submenu);
        return false;
    }
    for (const RadioMenuItem& item : items) commands.push_back({window, item.command, item.handler});
    groups.push_back({window, submenu, items.front().command, items.back().command});
    SetSystemMenuRadioChoice(window, chosen);
    return true;
}

void SetSystemMenuRadioChoice(HWND window, UINT command)
{
    if (const RadioGroup* group = GroupOf(window, command))
        CheckMenuRadioItem(group->menu, group->first, group->last, command, MF_BYCOMMAND);
}

UINT SystemMenuRadioChoice(HWND window, UINT anyCommandOfGroup)
{
    const RadioGroup* group = GroupOf(window, anyCommandOfGroup);
    if (!group) return 0;
    for (UINT command = group->first; command <= group->last; command += 0x10)
        if (GetMenuState(group->menu, command, MF_BYCOMMAND) & MF_CHECKED) return command;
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

bool RunSystemSubmenuCommand(HWND window, UINT command)
{
    return GroupOf(window, command) && RunSystemMenuCommand(window, command);
}

void ForgetSystemMenuCommands()
{
    commands.clear();
    groups.clear();
}
