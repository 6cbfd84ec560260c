// The shortlist's two commands: 加入候选(&K) in the window menu and Ctrl+K, which keep the names
// of the list's caret line or selection; 候选名单(&L)… and Ctrl+L, which open the 候选名单 dialog.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/shortlist/shortlist_store.h"

inline constexpr UINT KeepNamesCommand = 0x1500;
inline constexpr UINT ShortlistCommand = 0x1510;

// Adds both items to window's system menu (after those added before them), makes Ctrl+K and
// Ctrl+L their shortcuts, gives 名字详情 its 加入候选 button, and reads the file once the window
// has shown.
void AddShortlistCommands(HWND window);

// The keep command itself; its line in the title.
void KeepNamesFromList();
// The line a keep shows (GBK): what was kept, what was kept before, the lines that were no name.
std::string KeepOutcomeLine(const KeepOutcome& outcome, int unreadable);

// 名字详情's 加入候选: the name it shows, read as it read it (the line's reading and verse), with
// the verse of the list's caret line where that line holds the same name. The line the dialog shows.
std::string KeepNameFromReport(std::string_view name, std::string_view lineReading, NameFrom source,
                               std::string_view verse);

// The dialog command: modal to the main window, no command of the window while it is open.
void OpenShortlist();
