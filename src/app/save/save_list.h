// The save command: 保存名单 in the window menu and Ctrl+S. The system's Save As dialog, owned
// by the main window, then the list's text in the chosen format written safely; a failure is a
// notice. The list itself never changes.
#pragma once

#include <windows.h>

#include "app/save/save_as.h"

inline constexpr UINT SaveListCommand = 0x1020;

// The dialog's file types, in the order of nFilterIndex (1 is the first).
enum class SavedFormat : DWORD { Utf8 = 1, Gbk = 2, Csv = 3 };

// Adds 保存名单(&A)… to the main window's system menu and makes Ctrl+S its shortcut.
void AddSaveListCommand(HWND window);

// The command itself: asks for a file, writes the list to it.
void SaveNameList();

// Forgets the last folder and type used: the next save starts in the documents folder, as UTF-8.
void ForgetLastSave();
