// The system's Save As dialog as the program asks it: owned by a window of the program, the gate
// shut while it is open, the guard against a path too long for it, and the system's own words for
// a failure afterwards.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <optional>
#include <string>

// The call that shows the Save As dialog. Tests put in their own: the dialog waits for a person.
using SaveDialogCall = BOOL(WINAPI*)(OPENFILENAMEW* dialog);
extern SaveDialogCall ShowSaveDialog;  // GetSaveFileNameW of comdlg32.dll, loaded at the first save
// Why the dialog call last failed, 0 when the person cancelled. Replaced with ShowSaveDialog.
using SaveDialogErrorCall = DWORD(WINAPI*)();
extern SaveDialogErrorCall SaveDialogError;  // CommDlgExtendedError of comdlg32.dll

struct SaveAsRequest {
    HWND owner = nullptr;
    const wchar_t* fileTypes = nullptr;    // pairs of a shown name and a pattern, ended by an empty name
    const wchar_t* defaultName = nullptr;  // without an extension
    // The extension given to a name typed without one: that of the type it opens with. Under Wine
    // the dialog takes the extension of the type chosen in it instead.
    const wchar_t* defaultExtension = nullptr;
    std::wstring folder;  // where it opens (empty: the documents folder); then the folder chosen
    DWORD type = 1;       // the type it opens with (nFilterIndex); then the type chosen
    DWORD typeCount = 1;
};

// The path chosen; nothing when the person cancelled, or when the dialog could not be shown (then
// after a notice saying why).
std::optional<std::wstring> AskForSavePath(SaveAsRequest& request);

// The system's own words for an error code, without the line end it closes them with.
std::wstring SystemReason(DWORD error);
