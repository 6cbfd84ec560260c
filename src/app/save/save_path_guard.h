// The Save As dialog's guard against a path longer than the dialog can hold. The dialog builds
// the path from the folder shown and the typed name in MAX_PATH characters; a longer one has
// overrun that room under Wine and ended the program. Checked before the dialog sees the press
// of 保存, the same on Windows, where such a path is no file the dialog would return either.
#pragma once

#include <windows.h>

#include <string_view>

// The longest path the dialog returns, in characters (its room, less the closing null).
inline constexpr size_t LongestDialogPath = MAX_PATH - 1;
// The most the dialog adds to a typed name: a dot and the default extension, of which it
// appends at most three characters (lpstrDefExt), ".txt" or ".csv".
inline constexpr size_t AddedExtensionLength = 4;

// At most how long the path the dialog builds from typed, in folder, can be: a relative name
// goes after the folder and a backslash, "\name" after a drive, "X:…" stands alone. The dialog
// adds no extension to a name that ends in chosenExtension (".txt", the chosen type's, in any
// case); to any other it may add one, and that is counted.
size_t LongestPathFrom(std::wstring_view folder, std::wstring_view typed, std::wstring_view chosenExtension);

// The hook procedure (OFN_ENABLEHOOK, OFN_EXPLORER) of the child dialog the system makes for it:
// it puts the guard on the Save As dialog, its parent, and follows the type chosen there.
UINT_PTR CALLBACK GuardSavePathLength(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
