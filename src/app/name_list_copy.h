// Copying the name list to the clipboard, and telling the user how that went.
#pragma once

// Puts the list's text on the clipboard and shows a notice of the outcome.
void CopyNameList(const char* listText);
