// A copy of the built tovira.exe in a folder of its own under a name of the test's choosing,
// started as its own process: what a user gets who renames the program or downloads it into a
// folder where other files lie. Paths are UTF-16, so a folder may have any name the file system
// allows, whatever the system's code page.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class ProgramCopy {
public:
    // folder: the new folder's name inside the temporary folder; name: the program's file name;
    // besides: files copied next to it.
    ProgramCopy(const std::wstring& folder, const std::wstring& name, const std::vector<std::wstring>& besides = {});
    ~ProgramCopy();  // closes the program if it runs, then removes the folder
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    // The copy's full path and its folder (with a trailing backslash).
    const std::wstring& path() const { return path_; }
    const std::wstring& folder() const { return folder_; }

    // Starts the copy and waits until its main window is up and waiting for input; the main
    // window, or null when it did not come within the time.
    HWND Start();
    // Closes the main window as the user's close box does; the exit code, or -1 when the
    // program did not end in time.
    long Close();

private:
    std::wstring folder_;
    std::wstring path_;
    std::vector<std::wstring> files_;  // every file put in the folder
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

// A UTF-8 text (a build path, a name spelled in a test) in UTF-16.
std::wstring Widened(const std::string& utf8);
