// The shortlist's file on the disk: the roaming folder, ReadWholeFile, MoveFileExW and ReplaceFileContents.
#include "app/shortlist/shortlist_file.h"

#include <shlobj.h>

#include "runtime/system/file_reading.h"
#include "runtime/system/file_replacement.h"
#include "runtime/system/system_library.h"

namespace {

constexpr wchar_t FileName[] = L"shortlist.txt";
// Enough tries for any folder a person keeps; past them the file stays where it is.
constexpr int MostAsideNames = 1000;

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

}  // namespace

std::wstring ShortlistPath()
{
    using FolderPathCall = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    static const auto folderPath = SystemRoutine<FolderPathCall>("shell32.dll", "SHGetFolderPathW");
    // MAX_PATH is the room the call documents for its answer.
    wchar_t folder[MAX_PATH] = {};
    if (!folderPath || FAILED(folderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
    return std::wstring(folder) + L"\\Tovira\\" + FileName;
}

ShortlistFileState ReadShortlistFile(const std::wstring& path)
{
    ShortlistFileState state;
    std::string bytes;
    state.error = ReadWholeFile(path, bytes);
    if (state.error == ERROR_FILE_NOT_FOUND || state.error == ERROR_PATH_NOT_FOUND) {
        state.kind = ShortlistFileState::Kind::Missing;
        return state;
    }
    if (state.error != ERROR_SUCCESS) {
        state.kind = ShortlistFileState::Kind::Unreadable;
        return state;
    }
    ShortlistReading reading = ReadShortlistBytes(bytes);
    state.kind = reading.read() ? ShortlistFileState::Kind::Read : ShortlistFileState::Kind::Bad;
    state.names = std::move(reading.names);
    state.problem = std::move(reading.problem);
    return state;
}

std::wstring MoveShortlistAside(const std::wstring& path, DWORD& error)
{
    const std::wstring folder = FolderOf(path) + L"\\";
    for (int number = 1; number <= MostAsideNames; ++number) {
        const std::wstring aside =
            folder + (number == 1 ? std::wstring(L"shortlist.bad.txt") : L"shortlist.bad." + std::to_wstring(number) + L".txt");
        // Without MOVEFILE_REPLACE_EXISTING: a file kept aside earlier is never replaced.
        if (MoveFileExW(path.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH)) return aside;
        error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return {};
    }
    return {};
}

DWORD WriteShortlistFile(const std::wstring& path, const std::vector<KeptName>& names)
{
    if (path.empty()) return ERROR_PATH_NOT_FOUND;
    if (!CreateDirectoryW(FolderOf(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return GetLastError();
    return ReplaceFileContents(path, ShortlistBytes(names));
}
