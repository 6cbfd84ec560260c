// A window's class name and its text, as this process reads them.
#pragma once

#include <windows.h>

#include <string>

std::string ClassNameOf(HWND window);
// GetWindowTextA with room for the whole text.
std::string WindowTextOf(HWND window);
