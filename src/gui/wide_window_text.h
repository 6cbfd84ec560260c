// A window's text as UTF-16, as the window holds it.
#pragma once

#include <windows.h>

#include <string>

std::wstring WideWindowText(HWND window);
