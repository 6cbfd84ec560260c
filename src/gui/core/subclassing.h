// Subclassing: hooks a window the framework did not create, so that the notifications of
// framework controls placed in it reach RouteMessage.
#pragma once

#include <windows.h>

#include <cstdint>

// Replaces window's procedure by SubclassProcedure, once per window.
void SubclassWindow(int32_t window);

// Routes the message; what the framework handled is withheld from the previous procedure.
LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
