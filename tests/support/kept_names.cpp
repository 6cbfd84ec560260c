// Kept, NamesOf and RemoveShortlistFolder.
#include "support/kept_names.h"

#include <windows.h>

#include "support/gbk.h"
#include "support/scratch_folder.h"

KeptName Kept(const char8_t* name, const char8_t* verse) { return {Gbk(name), Gbk(verse)}; }

std::vector<std::string> NamesOf(const std::vector<KeptName>& kept)
{
    std::vector<std::string> names;
    for (const KeptName& name : kept) names.push_back(Utf8(name.name));
    return names;
}

void RemoveShortlistFolder(const std::wstring& folder)
{
    for (const std::wstring& name : NamesIn(folder)) DeleteFileW((folder + L"\\" + name).c_str());
    RemoveDirectoryW(folder.c_str());
    DeleteFileW(folder.c_str());
}
