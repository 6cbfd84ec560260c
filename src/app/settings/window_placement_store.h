// The main window's placement as the registry holds it under the settings key: the REG_BINARY
// value WindowPlacement, a WINDOWPLACEMENT's bytes.
#pragma once

#include <windows.h>

#include <optional>

extern const char WindowPlacementValue[];  // "WindowPlacement"

// The stored bytes when they are as many as a WINDOWPLACEMENT's; nothing otherwise. Whether the
// window may take that placement is the form's to judge.
std::optional<WINDOWPLACEMENT> ReadStoredWindowPlacement();

// False when the value could not be written.
bool StoreWindowPlacementValue(const WINDOWPLACEMENT& placement);
