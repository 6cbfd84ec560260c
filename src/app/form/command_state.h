// Whether a command of the main window may run now: the one place that decides it, for every
// command however it arrives (a button, sent or posted; a WM_COMMAND; a key; an item of the
// window menu, the program's own and any added later). A new command needs nothing here: the
// routing asks before it runs any command's handler.
#pragma once

#include <windows.h>

// False while a batch goes into the list or a modal dialog of the main window is open: a command
// then is dropped, not kept for later (a clear that ran after the batch would lose it just the same).
bool CommandsMayRun();

// Makes CommandsMayRun the routing's gate; once the form is created.
void InstallCommandGate();

// For as long as it exists a batch is going in: no command runs, and that shows: the four
// buttons are disabled and the program's items of the window menu grayed. However the batch
// ends (done, stopped, refused, an exception), all are enabled again and the focus is back on
// the control that had it.
class BatchUnderway {
public:
    BatchUnderway();
    ~BatchUnderway();
    BatchUnderway(const BatchUnderway&) = delete;
    BatchUnderway& operator=(const BatchUnderway&) = delete;

private:
    HWND focus_;
};

// For as long as it exists a modal dialog owned by the main window is open (the Save As dialog):
// no command of the main window runs, however it arrives (the system disables the window, but a
// click sent to one of its buttons still comes). The dialogs nest.
class ModalDialogOpen {
public:
    ModalDialogOpen();
    ~ModalDialogOpen();
    ModalDialogOpen(const ModalDialogOpen&) = delete;
    ModalDialogOpen& operator=(const ModalDialogOpen&) = delete;
};
