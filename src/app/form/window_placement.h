// The main window's place, size and state, remembered between runs as the REG_BINARY value
// WindowPlacement (a WINDOWPLACEMENT; app/settings/window_placement_store.h).
#pragma once

#include <windows.h>

#include <optional>

#include "gui/window/window.h"

// The stored placement when it is one the window may take now: the value's size and length
// field are a WINDOWPLACEMENT's, its state is normal, minimised or maximised, its normal
// rectangle is at least 300 x 405 and lies on a monitor that exists. Nothing otherwise.
std::optional<WINDOWPLACEMENT> UsableStoredPlacement();

// A main window about to be created takes the stored placement's normal place and size, so that
// it appears there at once; nothing changes when there is no usable placement.
void PlaceAsStored(WindowCreateArguments& window);

// Gives window the stored placement when it is usable (a maximised one comes back maximised, a
// minimised one normal); otherwise the window stays where it is.
void RestoreWindowPlacement(HWND window);

// Stores window's placement; a window that is gone stores nothing.
void StoreWindowPlacement(HWND window);

// For the main window, once its controls exist: gives it the whole stored placement now (a
// maximised window is maximised here, its normal place kept for a restore), and stores it when
// the window is destroyed or the session ends (the program's tear-down stores it on the other
// ways out).
void RememberWindowPlacement(HWND window);
