// RouteMessage: which handler a message runs, and whether default processing follows.
#include "gui/core/message_routing.h"

#include <commctrl.h>

#include "gui/core/command_gate.h"
#include "gui/core/control_registry.h"
#include "gui/core/created_message.h"
#include "gui/core/edit_refusal.h"
#include "gui/core/system_commands.h"
#include "gui/core/window_handle.h"
#include "runtime/memory/bits.h"

namespace {

constexpr int32_t Handled = 0;
constexpr int32_t NeedsDefault = 1;

// The rows looked up by handle: handled when the window has an entry, whether or not the
// field holds a handler.
int32_t RunByHandle(HWND window, Handler RegistryEntry::*field)
{
    RegistryEntry* entry = RegistryEntryAt(ControlRegistry, FindEntryByHandle(HandleValue(window)));
    if (!entry) return NeedsDefault;
    FireEvent(entry->*field);
    return Handled;
}

int32_t LowWord(WPARAM wParam) { return BitAnd({static_cast<int32_t>(wParam), 0xFFFF}); }
int32_t HighWordWithSign(WPARAM wParam) { return ShiftRight(static_cast<int32_t>(wParam), 16); }

// The field a control's WM_COMMAND notification runs, or null for a code not listed.
Handler RegistryEntry::*CommandField(int32_t code)
{
    switch (code) {
    case BN_CLICKED: return &RegistryEntry::click;
    case EN_KILLFOCUS: return &RegistryEntry::lostFocus;
    case EN_SETFOCUS: return &RegistryEntry::gotFocus;
    case EN_CHANGE: return &RegistryEntry::contentChanged;
    case EN_UPDATE: return &RegistryEntry::contentUpdating;
    case 9: return &RegistryEntry::selectionAccepted;  // CBN_SELENDOK
    case 2: return &RegistryEntry::doubleClick;        // LBN_DBLCLK, CBN_DBLCLK
    case 1: return &RegistryEntry::selectionChanged;   // LBN_SELCHANGE, CBN_SELCHANGE
    default: return nullptr;
    }
}

// The field a WM_NOTIFY code runs, or null.
Handler RegistryEntry::*NotifyField(int32_t code)
{
    switch (code) {
    case static_cast<int32_t>(TVN_SELCHANGEDA): return &RegistryEntry::selectionChanged;
    case static_cast<int32_t>(NM_DBLCLK): return &RegistryEntry::doubleClick;
    case static_cast<int32_t>(NM_CLICK): return &RegistryEntry::click;
    case static_cast<int32_t>(NM_RCLICK): return &RegistryEntry::rightDown;
    default: return nullptr;
    }
}

int32_t RouteCommand(WPARAM wParam, LPARAM lParam)
{
    int32_t number = LowWord(wParam);
    if (lParam == 0) {
        // A menu command, or an accelerator's.
        if (RegistryEntry* entry = RegistryEntryAt(CommandRegistry, number)) {
            FireCommand(entry->click);
            return Handled;
        }
    }
    if (static_cast<int32_t>(lParam) <= 0) return NeedsDefault;
    NoteEditNotification(reinterpret_cast<HWND>(lParam), HighWordWithSign(wParam) & 0xFFFF);
    RegistryEntry* entry = RegistryEntryAt(ControlRegistry, number);
    Handler RegistryEntry::*field = CommandField(HighWordWithSign(wParam));
    if (!entry || !field) return NeedsDefault;
    if (field == &RegistryEntry::click) FireCommand(entry->click);
    else FireEvent(entry->*field);
    return Handled;
}

// The program's own items of the window menu; the system's commands take default processing.
int32_t RouteSystemCommand(HWND window, WPARAM wParam)
{
    Handler handler = nullptr;
    if (!FindSystemCommand(window, wParam, handler)) return NeedsDefault;
    FireCommand(handler);
    return Handled;
}

int32_t RouteNotify(LPARAM lParam)
{
    // A WM_NOTIFY without its header carries nothing to route.
    auto header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return NeedsDefault;
    RegistryEntry* entry = RegistryEntryAt(ControlRegistry, static_cast<int32_t>(header->idFrom));
    if (!entry) return NeedsDefault;
    auto code = static_cast<int32_t>(header->code);
    if (Handler RegistryEntry::*field = NotifyField(code)) {
        if (field == &RegistryEntry::click) FireCommand(entry->click);
        else FireEvent(entry->*field);
        SetFocus(header->hwndFrom);
        return Handled;
    }
    if (code == static_cast<int32_t>(TTN_NEEDTEXTA)) {
        reinterpret_cast<NMTTDISPINFOA*>(lParam)->lpszText = const_cast<char*>(entry->tooltipText);
        return Handled;
    }
    return NeedsDefault;
}

}  // namespace

void FireEvent(Handler handler)
{
    if (handler) handler();
}

void FireCommand(Handler handler)
{
    if (CommandMayRun()) FireEvent(handler);
}

int32_t RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CreatedMessage:
        return RunByHandle(window, &RegistryEntry::created);
    case WM_SIZE: {
        // Every WM_SIZE of any window lays out the windows of the AutoSizeList first.
        int32_t count = ArrayElementCount(AutoSizeList);
        for (int32_t index = 1; index <= count; ++index) {
            MoveWindow(AsWindow(ArrayElementAt<int32_t>(AutoSizeList, index)), 0, 0, 0, 0, FALSE);
        }
        return RunByHandle(window, &RegistryEntry::resized);
    }
    case WM_DESTROY:
        if (HandleValue(window) == MainWindowHandle) {
            RunByHandle(window, &RegistryEntry::destroyed);
            PostQuitMessage(0);
            return Handled;
        }
        return RunByHandle(window, &RegistryEntry::destroyed);
    case WM_LBUTTONDBLCLK:
        return RunByHandle(window, &RegistryEntry::doubleClick);
    case WM_LBUTTONDOWN:
        return RunByHandle(window, &RegistryEntry::leftDown);
    case WM_LBUTTONUP:
        return RunByHandle(window, &RegistryEntry::leftUp);
    case WM_RBUTTONDOWN:
        return RunByHandle(window, &RegistryEntry::rightDown);
    case WM_RBUTTONUP:
        return RunByHandle(window, &RegistryEntry::rightUp);
    case WM_SETFOCUS:
        return RunByHandle(window, &RegistryEntry::gotFocus);
    case WM_KILLFOCUS:
        return RunByHandle(window, &RegistryEntry::lostFocus);
    case WM_KEYDOWN:
        return RunByHandle(window, &RegistryEntry::key);
    case WM_KEYUP:
        // Key-up has a field of its own (attached with OnKeyUp): a handler runs once a keystroke.
        return RunByHandle(window, &RegistryEntry::keyUp);
    case WM_COMMAND:
        // Wine 8 sends an item of a submenu of the window menu as a menu's WM_COMMAND.
        if (lParam == 0 && HIWORD(wParam) == 0 && SubmenuOfSystemCommand(window, LOWORD(wParam)))
            return RouteSystemCommand(window, LOWORD(wParam));
        return RouteCommand(wParam, lParam);
    case WM_SYSCOMMAND:
        return RouteSystemCommand(window, wParam);
    case WM_NOTIFY:
        return RouteNotify(lParam);
    default:
        return NeedsDefault;
    }
}
