// The generator's side of the list commands: the count, the batch and its room, the cleared list.
#pragma once

#include <cstdint>

#include "namegen/batch/name_batch.h"
#include "runtime/text/owned_text.h"

// "姓名列表如下：\r\n": the first line of the name list.
extern const char NameListHeader[];

// The count box's text as a count, read the one way every command reads it: 0 for a text that
// is no count. A count below one, 0 or negative, gets the count notice.
int32_t NameCountFromText(const char* countText);

// What one press of the generate button yields: a notice to show instead of names, or the
// batch of names (one per line, each followed by "\r\n") to append to the list, and then
// perhaps a notice to show after it.
struct NameBatch {
    const char* notice = nullptr;  // null when the batch stands
    bool noticeWarns = false;      // the notice is a warning (the batch's memory could not be had)
    OwnedText names;
    OwnedText afterNotice;  // with noRepeats: fewer new names were left than asked (names may be empty)
};

// The longest the name list may grow, its text and a new batch together, in bytes. This 32-bit
// process must hold the batch, the list box's own copy of the whole list and the copies made on
// the way at the same time; see the figures at the definition.
extern const uint64_t LargestNameListLength;

// One press of the generate button, from the count and the recipe to the batch. With noRepeats,
// listText is the list's whole text: its names are not made again, and a count above the names
// left is cut to them before anything else is decided.
class PreparedBatch {
public:
    PreparedBatch(int32_t count, const NameRecipe& recipe, const char* listText);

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

    // The batch, or its notice. With lastLineOpen (the list's last line has no line break yet)
    // the batch starts with "\r\n". The batch's memory is had before the first name is made;
    // when it cannot be, the batch is only a warning notice.
    NameBatch Make(bool lastLineOpen = false);

private:
    NameBatchMaker maker_;
    const char* notice_ = nullptr;
    int32_t count_ = 0;
    bool cut_ = false;
};

// PreparedBatch(count, recipe, listText).Make(lastLineOpen).
NameBatch GenerateNames(int32_t count, const NameRecipe& recipe = {}, const char* listText = nullptr,
                        bool lastLineOpen = false);

// PreparedBatch(count, recipe, listText).RoomNotice(listLength).
OwnedText BatchRoomNotice(int32_t count, const NameRecipe& recipe, uint64_t listLength, const char* listText = nullptr);

// The notice when the list box refused a batch that fits: the list keeps its old text.
extern const char ListRefusedNotice[];
// The notice when the list box refused the rest of a batch partway: the names before stay.
extern const char ListFilledPartwayNotice[];

// The list's whole text after clearing: NameListHeader.
const char* ClearNameList();
