// The kept names while the program runs, and every change to them: the file read again just
// before the change, the change applied to what it holds then, the result written back safely.
// Two copies of the program open at once so lose nothing of each other's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"

// At start-up: the file read. One that cannot be read is moved aside and named in a notice, and
// the shortlist starts empty.
void LoadShortlist();

// The names as the last change or reading left them.
const std::vector<KeptName>& KeptNames();

struct KeepOutcome {
    int kept = 0;     // new to the shortlist
    int already = 0;  // kept before (or twice among those given)
};
// Keeps each name not kept yet, at the end, in the order given.
KeepOutcome KeepNames(const std::vector<KeptName>& names);

// A name taken off and where it stood, for bringing it back.
struct RemovedName {
    KeptName name;
    size_t at = 0;
};
// Takes the names off; those it took, each with its place.
std::vector<RemovedName> RemoveNames(const std::vector<std::string>& names);
// Puts them back where they stood, those not kept again meanwhile.
void RestoreNames(const std::vector<RemovedName>& removed);

// True while the shortlist is kept in memory only: its folder could not be written, or a file
// that could not be read could not be moved aside either.
bool ShortlistInMemoryOnly();
