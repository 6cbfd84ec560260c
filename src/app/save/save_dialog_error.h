// What the Save As dialog's failure to open means, in the user's words.
#pragma once

#include <windows.h>

#include <string>

// The notice for a dialog that could not be shown: the reason, and the code as
// CommDlgExtendedError gave it (its name and number) for whoever looks further.
std::wstring SaveDialogFailedNotice(DWORD extendedError);
