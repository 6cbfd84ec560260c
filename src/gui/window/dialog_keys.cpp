// Keyboard navigation through IsDialogMessageW, and the answers it asks of the main window.
#include "gui/window/dialog_keys.h"

#include <utility>

#include "gui/core/control_registry.h"
#include "gui/core/window_handle.h"

namespace {

int32_t defaultButtonId = 0;
HWND focusWhileInactive = nullptr;  // the main window's control that had the focus when it was left

bool IsMultiLineEdit(HWND window)
{
    wchar_t name[8] = {};
    GetClassNameW(window, name, 8);
    return lstrcmpiW(name, L"Edit") == 0 && (GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0;
}

bool IsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// What the dialog manager does for Tab: the next (or previous) tab stop gets the focus, a box
// that asks for it (DLGC_HASSETSEL) with its whole text selected. Done here rather than by
// IsDialogMessageW, which would ask a multi-line box for its dialog code with the message: the
// box then takes itself to be in a dialog box, where Enter no longer starts a line and Esc
// closes the window. A multi-line box (the list) gets nothing selected, only the caret where it
// was: with all of a long list selected, the next key would replace the whole list.
void MoveByTab(HWND main, HWND from, bool previous)
{
    HWND next = GetNextDlgTabItem(main, from, previous);
    if (!next) return;
    if (IsMultiLineEdit(next)) {
        DWORD start = 0, end = 0;
        SendMessageW(next, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        SendMessageW(next, EM_SETSEL, end, end);
    } else if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessageW(next, EM_SETSEL, 0, -1);
    }
    SetFocus(next);
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

}  // namespace

bool HandleDialogKeys(MSG& message)
{
    HWND main = AsWindow(MainWindowHandle);
    if (!main || (message.hwnd != main && !IsChild(main, message.hwnd))) return false;
    if (!IsKeyMessage(message.message) || message.wParam == VK_ESCAPE) return false;  // the key and its character
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && !IsDown(VK_CONTROL) && !IsDown(VK_MENU)) {
        MoveByTab(main, message.hwnd == main ? nullptr : message.hwnd, IsDown(VK_SHIFT));
        return true;
    }
    if (IsMultiLineEdit(message.hwnd)) return false;
    return IsDialogMessageW(main, &message) != 0;
}

bool AnswerDialogQuery(HWND window, UINT message, WPARAM wParam, LRESULT& answer)
{
    if (HandleValue(window) != MainWindowHandle) return false;
    if (message == WM_ACTIVATE) {
        // As a dialog box does: the control that had the focus gets it back (after a message
        // box, say), not the window itself.
        HWND focus = GetFocus();
        if (LOWORD(wParam) == WA_INACTIVE) {
            focusWhileInactive = focus && IsChild(window, focus) ? focus : nullptr;
            return false;
        }
        if (!focusWhileInactive || !IsWindow(focusWhileInactive) || !IsChild(window, focusWhileInactive)) return false;
        SetFocus(std::exchange(focusWhileInactive, nullptr));
        answer = 0;
        return true;
    }
    if (message != DM_GETDEFID || defaultButtonId == 0) return false;
    int32_t id = defaultButtonId;
    // Enter on a focused push button presses that one, as in a dialog box.
    HWND focus = GetFocus();
    if (focus && GetParent(focus) == window &&
        (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        id = GetDlgCtrlID(focus);
    answer = MAKELRESULT(id, DC_HASDEFID);
    return true;
}

void SetDefaultButton(const ControlObject& button) { defaultButtonId = button.id; }

void ArrangeTabOrder(std::initializer_list<const ControlObject*> controls)
{
    HWND previous = HWND_TOP;
    for (const ControlObject* control : controls) {
        HWND window = AsWindow(control->handle);
        SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        previous = window;
    }
}

void PlaceInTabOrderAfter(const ControlObject& control, const ControlObject& previous)
{
    SetWindowPos(AsWindow(control.handle), AsWindow(previous.handle), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void StartGroup(const ControlObject& control)
{
    // Documented as changeable after creation: the dialog manager reads it as it goes.
    HWND window = AsWindow(control.handle);
    SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | WS_GROUP);
}
