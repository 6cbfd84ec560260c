// The commands behind the four buttons, on plain inputs and results.
#pragma once

#include <cstdint>
#include <string_view>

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

// The longest the name list may grow, its text and a new batch together, in bytes. This 32-bit
// process must hold the batch, the list box's own copy of the whole list and the copies made on
// the way at the same time; see the figures at the definition.
extern const uint64_t LargestNameListLength;

// Null when the batch that countText asks for, each name at its longest (LongestNameLine, with
// its reading when the options ask for one), fits after a list of listLength bytes within
// LargestNameListLength; else the notice to show instead, which names the largest count that
// still fits. Counts that make no names pass.
OwnedText BatchRoomNotice(const char* countText, const char* surnameText, bool isMale, const NameOptions& options,
                          uint64_t listLength);

// The notice when the list box refused a batch that fits: the list keeps its old text.
extern const char ListRefusedNotice[];

// Shows text in the tool's notice box: title "提示", the icon of style (MB_ICON...), one OK button.
void ShowNotice(const char* text, int32_t style);

// The list's whole text after clearing: NameListHeader.
const char* ClearNameList();

// Puts the list's text on the clipboard and tells the user how that went.
void CopyNameList(const char* listText);
// The same with the list as the window shows it, in UTF-16: the clipboard's Unicode form, which
// keeps the characters that the GBK text writes "?".
void CopyNameList(const char* listText, std::wstring_view shownText);

// Ends the program through the runtime's exit (tear-down, exit code 0).
[[noreturn]] void ExitProgram();
