// Where the kept names live, %APPDATA%\Tovira\shortlist.txt, and the file's three steps: read,
// moved aside when it cannot be read, written by a safe replace.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"

// The file's path: the user's roaming application data folder (SHGetFolderPathW, CSIDL_APPDATA),
// then Tovira\shortlist.txt; empty when the system names no such folder.
std::wstring ShortlistPath();

struct ShortlistFileState {
    enum class Kind { Read, Missing, Unreadable, Bad } kind = Kind::Missing;
    std::vector<KeptName> names;  // when Read
    std::string problem;          // when Bad: what in the bytes (GBK)
    DWORD error = ERROR_SUCCESS;  // when Unreadable: why the file could not be opened or read
};

ShortlistFileState ReadShortlistFile(const std::wstring& path);

// Moves the file at path aside, never over another file: to shortlist.bad.txt beside it, or
// shortlist.bad.2.txt, .3, … when that name is taken. The new path; empty with error when it
// could not be moved.
std::wstring MoveShortlistAside(const std::wstring& path, DWORD& error);

// Makes the folder where it is missing, then replaces the file with names' bytes in one step.
DWORD WriteShortlistFile(const std::wstring& path, const std::vector<KeptName>& names);
