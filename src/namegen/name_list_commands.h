// The commands behind the four buttons, on plain inputs and results.
#pragma once

#include "runtime/owned_text.h"

// "姓名列表如下：\r\n": the first line of the name list.
extern const char NameListHeader[];

// What one press of the generate button yields: a notice to show instead of names, or the
// batch of names (one per line, each followed by "\r\n") to append to the list.
struct NameBatch {
    const char* notice = nullptr;  // null when the batch stands
    OwnedText names;
};

NameBatch GenerateNames(const char* countText, const char* surnameText, bool isMale);

// The list's whole text after clearing: NameListHeader.
const char* ClearNameList();

// Puts the list's text on the clipboard and tells the user how that went.
void CopyNameList(const char* listText);

// Ends the program through the runtime's exit (tear-down, exit code 0).
[[noreturn]] void ExitProgram();
