// The commands behind the four buttons, on plain inputs and results.
#pragma once

#include "namegen/name_batch.h"
#include "runtime/owned_text.h"

// "姓名列表如下：\r\n": the first line of the name list.
extern const char NameListHeader[];

// What one press of the generate button yields: a notice to show instead of names, or the
// batch of names (one per line, each followed by "\r\n") to append to the list, and then
// perhaps a notice to show after it.
struct NameBatch {
    const char* notice = nullptr;  // null when the batch stands
    OwnedText names;
    OwnedText afterNotice;  // with noRepeats: fewer new names were left than asked (names may be empty)
};

// With noRepeats, listText is the list's whole text: its names are not made again.
NameBatch GenerateNames(const char* countText, const char* surnameText, bool isMale, const NameOptions& options = {},
                        const char* listText = nullptr);

// The list's whole text after clearing: NameListHeader.
const char* ClearNameList();

// Puts the list's text on the clipboard and tells the user how that went.
void CopyNameList(const char* listText);

// Ends the program through the runtime's exit (tear-down, exit code 0).
[[noreturn]] void ExitProgram();
