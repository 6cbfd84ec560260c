// Where the next batch's given names come from: the radio items of the window menu's submenu
// 名字出处, the choice remembered between runs in the registry under HKCU\Software\Tovira.
#pragma once

#include <windows.h>

#include "namegen/batch/name_source.h"

// "NameSource": a DWORD, 0 for the common tables up to 4 for the 宋词, in NameSource's order.
extern const char NameSourceValue[];

// The command of the first item (常用字); each next source's is 0x10 further on.
inline constexpr UINT NameSourceCommand = 0x1100;

// The source as the registry holds it: a missing, malformed or out-of-range value is the
// common tables.
NameSource ReadStoredNameSource();

// Reads the stored source and adds the submenu to window's system menu, its item marked.
void AddNameSourceMenu(HWND window);

// The source in force: what the next batch is made from.
NameSource CurrentNameSource();
