// The registered item commands of system menus.
#include "gui/core/system_commands.h"

namespace {

struct ItemCommand {
    HWND window;
    UINT command;
    Handler handler;
    HMENU submenu;
};

std::vector<ItemCommand> commands;

}  // namespace

void RegisterSystemCommand(HWND window, UINT command, Handler handler, HMENU submenu)
{
    commands.push_back({window, command, handler, submenu});
}

HMENU SubmenuOfSystemCommand(HWND window, UINT command)
{
    for (const ItemCommand& item : commands)
        if (item.window == window && item.command == command) return item.submenu;
    return nullptr;
}

bool FindSystemCommand(HWND window, WPARAM wParam, Handler& handler)
{
    const auto command = static_cast<UINT>(wParam & 0xFFF0);
    for (const ItemCommand& item : commands) {
        if (item.window == window && item.command == command) {
            handler = item.handler;
            return true;
        }
    }
    return false;
}

std::vector<UINT> SystemCommandsOf(HWND window)
{
    std::vector<UINT> found;
    for (const ItemCommand& item : commands)
        if (item.window == window) found.push_back(item.command);
    return found;
}

void ForgetSystemCommands() { commands.clear(); }
