// The batch's state and the open modal dialogs, the command gate drawn from them, and the buttons
// and items that show the batch.
#include "app/form/command_state.h"

#include "app/form/form_objects.h"
#include "gui/core/command_gate.h"
#include "gui/menus/system_menu.h"
#include "gui/core/window_handle.h"

namespace {

bool batchUnderway = false;
int modalDialogsOpen = 0;

void ShowCommandsEnabled(bool enabled)
{
    // The disabling is only what the user sees: a disabled button still receives BM_CLICK when
    // it is sent, so the gate is what holds.
    for (const PushButton* button : {ClearButton, GenerateButton, CopyButton, ExitButton})
        EnableWindow(AsWindow(button->handle), enabled);
    EnableSystemMenuItems(AsWindow(MainWindow->handle), enabled);
}

}  // namespace

bool CommandsMayRun() { return !batchUnderway && modalDialogsOpen == 0; }

ModalDialogOpen::ModalDialogOpen() { ++modalDialogsOpen; }
ModalDialogOpen::~ModalDialogOpen() { --modalDialogsOpen; }

void InstallCommandGate() { SetCommandGate(&CommandsMayRun); }

BatchUnderway::BatchUnderway() : focus_(GetFocus())
{
    batchUnderway = true;
    ShowCommandsEnabled(false);
    // A disabled window loses the focus (Enter on 生成姓名): the main window holds it meanwhile,
    // so that Esc still comes as a key of the window.
    HWND main = AsWindow(MainWindow->handle);
    if (!GetFocus() && GetActiveWindow() == main) SetFocus(main);
}

BatchUnderway::~BatchUnderway()
{
    batchUnderway = false;
    ShowCommandsEnabled(true);
    // The focus goes back to the control that had it, unless the user has gone to another
    // window meanwhile.
    HWND main = AsWindow(MainWindow->handle);
    const HWND now = GetFocus();
    if ((!now || now == main) && GetActiveWindow() == main && focus_ && IsWindow(focus_) && IsChild(main, focus_))
        SetFocus(focus_);
}
