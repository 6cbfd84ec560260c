// RouteMessage: the messages of framework windows and the notifications of framework controls
// become calls of the handlers in the registries.
#pragma once

#include <windows.h>

#include <cstdint>

#include "gui/core/optional.h"

// Runs the handler that belongs to the message. 0: handled; 1: needs default processing.
int32_t RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs handler when it is not null.
void FireEvent(Handler handler);

// Runs the handler of a command (a click, a menu item, a shortcut) when the command gate lets
// commands run now; else the command is dropped.
void FireCommand(Handler handler);
