// The commands behind the four buttons, on plain inputs and results.
#pragma once

#include <cstdint>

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

// The longest the name list may grow, its text and a new batch together, in bytes. This 32-bit
// process must hold the batch, the list box's own copy of the whole list and the copies made on
// the way at the same time; see the figures at the definition.
extern const uint64_t LargestNameListLength;

// One press of the generate button, from the count's text and the recipe to the batch. With
// noRepeats, listText is the list's whole text: its names are not made again, and a count above
// the names left is cut to them before anything else is decided.
class PreparedBatch {
public:
    PreparedBatch(const char* countText, const NameRecipe& recipe, const char* listText);

    // The notice to show instead of a batch (a wrong count, no character left for a place), or
    // null.
    const char* notice() const { return notice_; }
    // The names the batch will make: the count, cut to the names left.
    int32_t count() const { return count_; }
    // The longest line a name of the batch can take, with its "\r\n".
    uint32_t longestLine() const { return maker_.longestLine(); }

    // Null when count() names, each at its longest line, fit after a list of listLength bytes
    // within LargestNameListLength; else the notice to show instead, which names the largest
    // count that still fits. Counts that make no names pass.
    OwnedText RoomNotice(uint64_t listLength) const;

    NameBatch Make();

private:
    NameBatchMaker maker_;
    const char* notice_ = nullptr;
    int32_t count_ = 0;
    bool cut_ = false;
};

// PreparedBatch(countText, recipe, listText).Make(), or its notice.
NameBatch GenerateNames(const char* countText, const NameRecipe& recipe = {}, const char* listText = nullptr);

// PreparedBatch(countText, recipe, listText).RoomNotice(listLength).
OwnedText BatchRoomNotice(const char* countText, const NameRecipe& recipe, uint64_t listLength,
                          const char* listText = nullptr);

// The notice when the list box refused a batch that fits: the list keeps its old text.
extern const char ListRefusedNotice[];

// Shows text in the tool's notice box: title "提示", the icon of style (MB_ICON...), one OK button.
void ShowNotice(const char* text, int32_t style);

// The list's whole text after clearing: NameListHeader.
const char* ClearNameList();

// Puts the list's text on the clipboard and tells the user how that went.
void CopyNameList(const char* listText);

// Ends the program through the runtime's exit (tear-down, exit code 0).
[[noreturn]] void ExitProgram();
