// The window-menu item 起名设置(&O)… and the namer's choices in force: read from the registry at
// start, changed and stored by the choices dialog.
#pragma once

#include <windows.h>

#include "namegen/batch/name_recipe.h"

inline constexpr UINT NameChoicesCommand = 0x1200;

// Reads the stored choices and adds the item to window's system menu.
void AddNameChoicesItem(HWND window);

// The choices in force: what the next batch is made with.
NameChoices CurrentNameChoices();

// Whether the choices leave no character for a place of the given name, for men or for women,
// with the source in force.
bool ChoicesLeaveNoCharacter(const NameChoices& choices);
