// The keyboard of a dialog box for the framework's main window: Tab and Shift+Tab through the
// controls, arrows within a group, Enter for the focused or the default push button.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "gui/core/control_object.h"

// For the message loop, before TranslateMessage: handles a navigation key of the main window's
// controls (Tab and Shift+Tab here, the rest through IsDialogMessageW); true when the message was
// handled and must not be dispatched. A multi-line edit box keeps its other keys as typing, as
// outside a dialog (Enter starts a line, Esc means nothing). Esc is no command anywhere: the
// main window is no dialog with a Cancel. A multi-line box should be a group of its own
// (StartGroup), so that no arrow key of a neighbour moves into it.
bool HandleDialogKeys(MSG& message);

// For the window procedure, before routing: answers DM_GETDEFID for the main window, and gives
// the focus back to the control that had it when the window is activated again. True with the
// answer when the message is answered here.
bool AnswerDialogQuery(HWND window, UINT message, WPARAM wParam, LRESULT& answer);

// The push button that Enter presses while the focus is on none.
void SetDefaultButton(const ControlObject& button);

// Puts the controls (children of one window) into the tab order given, which is their z-order.
void ArrangeTabOrder(std::initializer_list<const ControlObject*> controls);
// Puts a control made later into the tab order, right after another of the same window.
void PlaceInTabOrderAfter(const ControlObject& control, const ControlObject& previous);

// Makes a control the first of a group (WS_GROUP): the arrows move within a group, so a group of
// radio buttons keeps them among its buttons.
void StartGroup(const ControlObject& control);
