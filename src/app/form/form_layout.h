// The main form's layout as data: each control's place at the window's smallest size, 300 x 405,
// and the edges of the window it follows as the window grows.
#pragma once

#include <cstdint>

#include "gui/core/control_object.h"

inline constexpr int32_t SmallestFormWidth = 300;
inline constexpr int32_t SmallestFormHeight = 405;

// Once the controls exist, created at their places at 300 x 405 whatever the window's size: records
// those places, sets 300 x 405 as the window's minimum, lays the form out for the window's size
// now and again on every WM_SIZE of the main window.
void StartFormLayout();

// Puts every control where the main window's size puts it.
void ApplyFormLayout();

// For a control made after StartFormLayout (the browser panel) at its place at 300 x 405: records
// that place and puts the control where the window's size puts it now.
void JoinFormLayout(const ControlObject& control);
