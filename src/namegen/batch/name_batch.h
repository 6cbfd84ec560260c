// Making a batch of names from a recipe: the draws, the lines with or without readings and
// verses, and no name twice.
#pragma once

#include <cstdint>
#include <memory>

#include "namegen/batch/name_recipe.h"
#include "runtime/text/owned_text.h"

class BatchText;

struct BatchResult {
    OwnedText names;        // the lines, each ending in "\r\n"
    int32_t made = 0;       // lines in names
    bool noMemory = false;  // the batch's memory could not be had: nothing was made
};

// A batch made ready: the tables of the recipe, and with noRepeats the names the list leaves.
class NameBatchMaker {
public:
    // With noRepeats, listText is the list to leave out (may be null); a listed name counts with
    // the blanks around it left off. The built-in tables the
    // recipe draws from must not be empty (an empty one is runtime error 1, as for a single draw).
    NameBatchMaker(const NameRecipe& recipe, const char* listText);
    ~NameBatchMaker();
    NameBatchMaker(const NameBatchMaker&) = delete;
    NameBatchMaker& operator=(const NameBatchMaker&) = delete;

    // The avoided characters (or a generation character that is avoided) leave no character
    // for a place of the given name: nothing can be made.
    bool nothingForAPlace() const;
    // The whole-name filters (AvoidHomophones, AvoidSameTones) and the favoured elements leave no
    // name at all, whatever the list holds: nothing can be made.
    bool noNameLeft() const;
    // With noRepeats the number of names not in the list yet, else UnlimitedNames.
    uint64_t namesLeft() const;
    // The longest line, in bytes with its "\r\n", that a name of the batch can take.
    uint32_t longestLine() const;

    // count names (at most namesLeft(); none when nothingForAPlace()), none twice with
    // noRepeats. With lastLineOpen the names start after a "\r\n". The memory for the batch at
    // its longest is had once, before the first name: the batch never grows, and when that
    // memory cannot be had nothing is made.
    BatchResult Make(int32_t count, bool lastLineOpen = false);

    static constexpr uint64_t UnlimitedNames = ~0ull;

private:
    struct Tables;
    int32_t MakeNames(BatchText& batch, int32_t count, uint32_t line);

    std::unique_ptr<Tables> tables_;
};

// The longest line a name of the recipe can take (NameBatchMaker::longestLine).
uint32_t LongestNameLine(const NameRecipe& recipe);
