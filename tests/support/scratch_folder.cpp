// ScratchFolder and the file helpers.
#include "support/system_paths.h"
#include "support/scratch_folder.h"

#include <windows.h>

ScratchFolder::ScratchFolder()
{
    static int made = 0;
    const std::wstring temp = TempFolder();
    // Process ids come again: a run that was stopped may have left a folder of the same name.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        std::wstring path = temp + L"tovira-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(++made);
        if (CreateDirectoryW(path.c_str(), nullptr)) path_ = path;
        else if (GetLastError() != ERROR_ALREADY_EXISTS) return;
    }
}

ScratchFolder::~ScratchFolder()
{
    if (path_.empty()) return;
    for (const std::wstring& name : Names()) {
        SetFileAttributesW(In(name).c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileW(In(name).c_str())) RemoveDirectoryW(In(name).c_str());
    }
    RemoveDirectoryW(path_.c_str());
}

std::set<std::wstring> ScratchFolder::Names() const { return NamesIn(path_); }

std::set<std::wstring> NamesIn(const std::wstring& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::optional<std::string> FileBytes(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return written == bytes.size();
}
