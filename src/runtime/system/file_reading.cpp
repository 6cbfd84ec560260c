// ReadWholeFile: CreateFileW with every sharing mode, then ReadFile until its end.
#include "runtime/system/file_reading.h"

#include <memory>

namespace {

struct CloseFile {
    void operator()(HANDLE file) const { CloseHandle(file); }
};

}  // namespace

DWORD ReadWholeFile(const std::wstring& path, std::string& bytes)
{
    bytes.clear();
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    // Closed however the reading ends, a failed allocation too.
    const std::unique_ptr<void, CloseFile> owner(file);
    DWORD error = ERROR_SUCCESS;
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
            error = GetLastError();
            break;
        }
        if (read == 0) break;
        bytes.append(buffer, read);
    }
    return error;
}
