// A folder of a test's own under the temporary folder, removed with what it holds; and the
// whole bytes of a file.
#pragma once

#include <optional>
#include <set>
#include <string>

class ScratchFolder {
public:
    ScratchFolder();  // created; path() is empty when that failed
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::wstring In(const std::wstring& name) const { return path_ + L"\\" + name; }
    std::set<std::wstring> Names() const;

private:
    std::wstring path_;
};

// Every name in folder, folders included.
std::set<std::wstring> NamesIn(const std::wstring& folder);

// A file's bytes; nothing when it cannot be opened.
std::optional<std::string> FileBytes(const std::wstring& path);
// Creates or overwrites path with bytes; false when that failed.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
