// Copying the name list to the clipboard, and telling the user how that went.
#pragma once

#include <string_view>

// Puts the list's text on the clipboard and shows a notice of the outcome.
void CopyNameList(const char* listText);
// The same with the list as the window shows it, in UTF-16: the clipboard's Unicode form, which
// keeps the characters that the GBK text writes "?".
void CopyNameList(const char* listText, std::wstring_view shownText);
