// Kept names for the shortlist's tests: made from UTF-8, read back as UTF-8, and the shortlist's
// folder emptied as on a machine the program never ran on.
#pragma once

#include <string>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"

KeptName Kept(const char8_t* name, const char8_t* verse = u8"");

// The names alone, in UTF-8.
std::vector<std::string> NamesOf(const std::vector<KeptName>& kept);

// Removes every file in folder, the folder, and a file of the folder's name.
void RemoveShortlistFolder(const std::wstring& folder);
