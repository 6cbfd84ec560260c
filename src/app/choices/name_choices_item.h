// The window-menu item 起名设置(&O)…: the choices dialog that changes the choices in force
// (app/settings).
#pragma once

#include <windows.h>

#include "app/choices/name_choices_check.h"
#include "namegen/batch/name_recipe.h"

inline constexpr UINT NameChoicesCommand = 0x1200;

// Takes the stored choices into force and adds the item to window's system menu.
void AddNameChoicesItem(HWND window);
