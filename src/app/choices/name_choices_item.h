// The window-menu item 起名设置(&O)…: the choices dialog that changes the choices in force
// (app/settings).
#pragma once

#include <windows.h>

#include "app/choices/name_choices_check.h"
#include "namegen/batch/name_recipe.h"

inline constexpr UINT NameChoicesCommand = 0x1200;

// Takes the stored choices into force and adds the item to window's system menu.
void AddNameChoicesItem(HWND window);

// Whether the choices leave no character for a place of the given name, or no name at all, for
// men or for women, with the source and the surname in force.
ChoicesLeave WhatChoicesLeave(const NameChoices& choices);
