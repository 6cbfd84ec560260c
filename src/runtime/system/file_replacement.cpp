// ReplaceFileContents: a temporary file beside the target, flushed, then renamed over it.
#include "runtime/system/file_replacement.h"

#include <utility>

namespace {

// The folder part of path with its last separator ("" for a bare name: the current folder).
std::wstring FolderPrefix(const std::wstring& path)
{
    const size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// The temporary file's own name, "~tvXXXXX.tmp".
constexpr size_t TemporaryNameLength = 12;

class OwnedFile {
public:
    explicit OwnedFile(HANDLE handle) : handle_(handle) {}
    OwnedFile(const OwnedFile&) = delete;
    OwnedFile& operator=(const OwnedFile&) = delete;
    ~OwnedFile() { Close(); }

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // False when closing failed (the last write-back can report only here).
    bool Close() { return !valid() || CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)); }

private:
    HANDLE handle_;
};

// A short name of its own in the folder, so that a target name near the length limit still
// leaves room for it; created new, never opening a file that is there already.
HANDLE CreateTemporaryFile(const std::wstring& folder, std::wstring& name)
{
    const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[16];
        wsprintfW(suffix, L"~tv%05X.tmp", (seed + attempt) & 0xFFFFF);
        name = folder + suffix;
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

DWORD WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > (1u << 24) ? (1u << 24) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        bytes.remove_prefix(written);
    }
    return ERROR_SUCCESS;
}

DWORD WriteAndFlush(OwnedFile& file, std::string_view bytes)
{
    if (DWORD error = WriteAll(file.get(), bytes)) return error;
    if (!FlushFileBuffers(file.get())) return GetLastError();
    if (!file.Close()) return GetLastError();
    return ERROR_SUCCESS;
}

}  // namespace

std::wstring PathForFileCalls(const std::wstring& path)
{
    if (path.starts_with(L"\\\\?\\")) return path;
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return path;
    full.resize(length);
    if (FolderPrefix(full).size() + TemporaryNameLength < MAX_PATH) return path;
    // "\\server\share\..." becomes "\\?\UNC\server\share\...".
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

DWORD ReplaceFileContents(const std::wstring& givenPath, std::string_view bytes)
{
    const std::wstring path = PathForFileCalls(givenPath);
    // Windows refuses to rename over a read-only file; Wine renames over it, so it is asked here.
    if (const DWORD attributes = GetFileAttributesW(path.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ERROR_ACCESS_DENIED;
    std::wstring temporary;
    OwnedFile file(CreateTemporaryFile(FolderPrefix(path), temporary));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        return error ? error : ERROR_FILE_EXISTS;
    }
    DWORD error = WriteAndFlush(file, bytes);
    // MoveFileExW rather than ReplaceFileW: a failed ReplaceFileW without a backup file can
    // leave the old file gone (ERROR_UNABLE_TO_MOVE_REPLACEMENT), and it opens the file it
    // replaces, so that one must exist already; a failed rename leaves the target as it was.
    if (!error && !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error) {
        file.Close();
        DeleteFileW(temporary.c_str());  // a temporary file that cannot be removed is all that is left to do
    }
    return error;
}
