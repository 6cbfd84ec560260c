// A window's class name and its text, as this process reads them.
#pragma once

#include <windows.h>

#include <string>

std::string ClassNameOf(HWND window);
// The window's text as Windows holds it (GetWindowTextW with room for the whole text).
std::wstring WideTextOf(HWND window);
// WideTextOf in GBK (code page 936 named, whatever the system's code page), "?" for a character
// without a GBK form.
std::string WindowTextOf(HWND window);
// The text of a menu's item (flags: MF_BYCOMMAND or MF_BYPOSITION), read whole.
std::wstring MenuItemText(HMENU menu, UINT item, UINT flags);

// Code page 936 both ways, for texts that cross the probe's and the tests' own boundaries.
std::string GbkOfWide(const std::wstring& wide);
std::wstring WideOfGbk(const std::string& gbk);
