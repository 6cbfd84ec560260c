// ProgramCopy: copying the program, starting it, finding its window, closing it.
#include "program_copy.h"

namespace {

struct MainWindowSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM search)
{
    auto& s = *reinterpret_cast<MainWindowSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (process != s.process || lstrcmpA(name, "MyWindow") != 0 || !IsWindowVisible(window)) return TRUE;
    s.found = window;
    return FALSE;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\') + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

}  // namespace

ProgramCopy::ProgramCopy(const std::string& folder, const std::string& name, const std::vector<std::string>& besides)
{
    char temporary[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temporary);
    folder_ = std::string(temporary) + folder + "\\";
    CreateDirectoryA(folder_.c_str(), nullptr);
    path_ = folder_ + name;
    if (CopyFileA(TOVIRA_EXE, path_.c_str(), FALSE)) files_.push_back(path_);
    for (const std::string& file : besides) {
        std::string target = folder_ + NameOf(file);
        if (CopyFileA(file.c_str(), target.c_str(), FALSE)) files_.push_back(target);
    }
}

ProgramCopy::~ProgramCopy()
{
    if (process_.hProcess) {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            Close();
            TerminateProcess(process_.hProcess, 1);  // ignored once it has ended
            WaitForSingleObject(process_.hProcess, 10000);
        }
        CloseHandle(process_.hProcess);
    }
    // What the program or a planted library left behind goes too.
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder_ + "*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((folder_ + entry.cFileName).c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(folder_.c_str());
}

HWND ProgramCopy::Start()
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + path_ + "\"";
    if (!CreateProcessA(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, FolderOf(path_).c_str(),
                        &startup, &process_))
        return nullptr;
    CloseHandle(process_.hThread);
    for (int waited = 0; waited < 30000 && !main_; waited += 50) {
        if (WaitForSingleObject(process_.hProcess, 50) != WAIT_TIMEOUT) return nullptr;
        MainWindowSearch search{process_.dwProcessId, nullptr};
        EnumWindows(&FindMainWindow, reinterpret_cast<LPARAM>(&search));
        main_ = search.found;
    }
    if (main_) WaitForInputIdle(process_.hProcess, 10000);
    return main_;
}

long ProgramCopy::Close()
{
    if (!process_.hProcess) return -1;
    if (main_) PostMessageA(main_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
}
