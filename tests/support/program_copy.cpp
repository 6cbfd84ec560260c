// ProgramCopy: copying the program, starting it, finding its window, closing it.
#include "support/system_paths.h"
#include "support/program_copy.h"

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
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (process != s.process || lstrcmpW(name, L"MyWindow") != 0 || !IsWindowVisible(window)) return TRUE;
    s.found = window;
    return FALSE;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\') + 1); }
std::wstring NameOf(const std::wstring& path) { return path.substr(path.find_last_of(L"\\/") + 1); }

}  // namespace

std::wstring Widened(const std::string& utf8)
{
    if (utf8.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

ProgramCopy::ProgramCopy(const std::wstring& folder, const std::wstring& name, const std::vector<std::wstring>& besides)
{
    folder_ = TempFolder() + folder + L"\\";
    CreateDirectoryW(folder_.c_str(), nullptr);
    path_ = folder_ + name;
    if (CopyFileW(Widened(TOVIRA_EXE).c_str(), path_.c_str(), FALSE)) files_.push_back(path_);
    for (const std::wstring& file : besides) {
        std::wstring target = folder_ + NameOf(file);
        if (CopyFileW(file.c_str(), target.c_str(), FALSE)) files_.push_back(target);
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
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((folder_ + L"*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((folder_ + entry.cFileName).c_str());
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(folder_.c_str());
}

HWND ProgramCopy::Start()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path_ + L"\"";
    if (!CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, FolderOf(path_).c_str(),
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
    if (main_) PostMessageW(main_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
}
