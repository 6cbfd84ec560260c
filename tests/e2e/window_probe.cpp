// The Windows-side eyes of the end-to-end tests: runs in the program's Wine prefix and answers
// questions about its windows, its message boxes and the clipboard, one line per command read
// from standard input. Texts are read in UTF-16, whatever the system's code page, and travel as
// hex of their UTF-16LE bytes so no console code page meddles; CF_TEXT as hex of its bytes.
//
//   main                 -> "window HWND LEFT TOP RIGHT BOTTOM VISIBLE CLIENTX CLIENTY TITLE" or "none"
//   controls             -> one "control ID CLASS TEXT LEFT TOP RIGHT BOTTOM STYLE EXSTYLE CHECK" each, then "end"
//   text ID              -> "text TEXT" for the main window's child ID, or "none"
//   clipboard            -> "clipboard TEXT" (CF_TEXT), or "none"
//   unicode              -> "unicode TEXT" (CF_UNICODETEXT), or "none"
//   owner                -> "owner 1" when a window of the main window's process owns the clipboard, else "owner 0"
//   box TITLE            -> "box HWND TEXT" for the message box titled TITLE, or "none"
//   dismiss TITLE        -> as box, after which the box is answered with OK
//   alive HWND           -> "alive 1" or "alive 0"
//   menus                -> "menus N": how many popup menus (class #32768) the main window's process
//                           shows, the window menu and each submenu open from it counted
//   menu COMMAND         -> "menu STATE": GetMenuState (decimal; MF_CHECKED is 8) of the item
//                           COMMAND in the main window's system menu, or "none"
//   codepage             -> "codepage N": the system's ANSI code page (GetACP), the program's as well
//   idle                 -> "idle 1" once the main window's process waits for input, else "idle 0"
//   focus                -> "focus ID" for the control of the main window that has the keyboard focus,
//                           "focus 0" for the main window itself, or "none"
//   view ID              -> "view FIRST LAST": the first line and the last whole line the edit box ID shows
//   dialog OWNER         -> "dialog HWND TITLE FOCUSCLASS FOCUSID FOCUSPARENTID" for the visible dialog
//                           (class #32770) that window OWNER owns (0: the main window), with the control
//                           that has the keyboard focus in its thread, or "none"
//   dialogcontrols HWND  -> as controls, for the dialog HWND
//   registry NAME        -> "registry TYPE DATA": the value NAME under HKCU\Software\Tovira, its bytes
//                           in hex, or "none"
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <cstring>
#include <string>

#include "support/clipboard_contents.h"
#include "support/system_paths.h"
#include "support/window_texts.h"

namespace {

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = bytes.empty() ? "-" : "";
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Hex(const std::wstring& text)
{
    return Hex(std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)));
}

// The UTF-16 text whose little-endian bytes the hex digits spell ("-" for none).
std::wstring WideOfHex(const std::string& hex)
{
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size() && hex != "-"; at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

// Puts text on the clipboard as another Windows program's copy does: opened with a window of the
// probe's own (without one, Windows leaves the clipboard without owner and refuses the data).
std::string PlaceUnicode(const std::wstring& text)
{
    static HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!owner || !OpenClipboard(owner)) return "placed 0";
    bool placed = false;
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (EmptyClipboard()) {
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            if (void* chars = GlobalLock(memory)) {
                std::memcpy(chars, text.c_str(), bytes);
                GlobalUnlock(memory);
                placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            }
            if (!placed) GlobalFree(memory);
        }
    }
    CloseClipboard();
    return placed ? "placed 1" : "placed 0";
}

std::wstring Unhex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

// A message to a window of the program, answered within two seconds or not at all (then 0): a
// program that is busy for a moment must not leave the probe, and the test with it, waiting
// without end.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &answer)
               ? static_cast<LRESULT>(answer)
               : 0;
}

// A message in its Unicode form, answered as Ask answers.
LRESULT AskWide(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &answer)
               ? static_cast<LRESULT>(answer)
               : 0;
}

// For an edit box WM_GETTEXT itself: GetWindowTextW on another process's window gives only
// the caption the system keeps, never an edit box's content.
std::wstring WindowText(HWND window)
{
    if (lstrcmpiA(ClassNameOf(window).c_str(), "Edit") != 0) return WideTextOf(window);
    const auto length = static_cast<size_t>(AskWide(window, WM_GETTEXTLENGTH));
    if (length == 0) return {};
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<size_t>(AskWide(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// Numbers separated by blanks, as the answers give them.
std::string Numbers(std::initializer_list<long> values)
{
    std::string out;
    for (long value : values) {
        if (!out.empty()) out += ' ';
        out += std::to_string(value);
    }
    return out;
}

std::string Handle(HWND window) { return std::to_string(static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window))); }

HWND MainWindow() { return FindWindowA("MyWindow", nullptr); }

void Reply(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The main window's own controls; the windows inside the browser host are not the form's.
BOOL CALLBACK ReportControl(HWND child, LPARAM main)
{
    if (GetParent(child) != reinterpret_cast<HWND>(main)) return TRUE;
    RECT r{};
    GetWindowRect(child, &r);
    std::string kind = ClassNameOf(child);
    LRESULT check = lstrcmpiA(kind.c_str(), "Button") == 0 ? Ask(child, BM_GETCHECK) : -1;
    Reply("control " + std::to_string(GetDlgCtrlID(child)) + " " + Hex(WideOfGbk(kind)) + " " +
          Hex(WindowText(child)) + " " + Numbers({r.left, r.top, r.right, r.bottom}) + " " +
          std::to_string(static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE))) + " " +
          std::to_string(static_cast<unsigned long>(GetWindowLongA(child, GWL_EXSTYLE))) + " " +
          std::to_string(static_cast<long>(check)));
    return TRUE;
}

std::string Clipboard()
{
    // Another process may hold the clipboard for a moment.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (std::optional<std::string> text = ClipboardText()) return "clipboard " + Hex(*text);
        Sleep(20);
    }
    return "none";
}

std::string ClipboardUnicode()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (std::optional<std::wstring> text = ClipboardUnicodeText())
            return "unicode " + Hex(*text);
        Sleep(20);
    }
    return "none";
}

// Whether the clipboard's owner is a window of the main window's process.
std::string ClipboardOwner()
{
    DWORD program = 0;
    if (HWND window = MainWindow()) GetWindowThreadProcessId(window, &program);
    const DWORD owner = ClipboardOwnerProcess();
    return program && owner == program ? "owner 1" : "owner 0";
}

// The box's message, or nothing while the box cannot answer yet.
std::optional<std::string> DescribeBox(HWND box)
{
    HWND message = GetDlgItem(box, 0xFFFF);
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(message, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return std::nullopt;
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(message, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied))
        return std::nullopt;
    text.resize(copied);
    return "box " + Handle(box) + " " + Hex(text);
}

// A thread of the program's process runs this routine of menu_state.dll (loaded there once, by
// a first thread that runs LoadLibraryA) and ends with the routine's answer as its exit code.
// Windows keeps a menu with its process: another process's GetMenuState sees nothing under Wine.
class MenuReader {
public:
    std::string Read(UINT command)
    {
        HWND window = MainWindow();
        DWORD processId = 0;
        if (!window || !GetWindowThreadProcessId(window, &processId)) return "none";
        if (processId != processId_) Attach(processId);
        if (!remoteRoutine_) return "none";
        DWORD state = RunRemote(remoteRoutine_, reinterpret_cast<void*>(static_cast<UINT_PTR>(command)));
        return state == 0xFFFFFFFF ? "none" : "menu " + std::to_string(state);
    }

private:
    void Attach(DWORD processId)
    {
        if (process_) CloseHandle(process_);
        processId_ = processId;
        remoteRoutine_ = 0;
        process_ = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                   PROCESS_VM_WRITE | PROCESS_VM_READ | SYNCHRONIZE,
                               FALSE, processId);
        if (!process_) return;
        std::wstring dll = ModulePath(nullptr);
        dll = dll.substr(0, dll.find_last_of(L"\\/") + 1) + L"menu_state.dll";
        HMODULE local = LoadLibraryW(dll.c_str());
        FARPROC routine = local ? GetProcAddress(local, "ReadSystemMenuState@4") : nullptr;
        if (!routine && local) routine = GetProcAddress(local, "ReadSystemMenuState");
        if (!routine) return;
        const size_t pathBytes = (dll.size() + 1) * sizeof(wchar_t);
        void* remotePath = VirtualAllocEx(process_, nullptr, pathBytes, MEM_COMMIT, PAGE_READWRITE);
        if (!remotePath || !WriteProcessMemory(process_, remotePath, dll.c_str(), pathBytes, nullptr)) return;
        // kernel32 lies at the same address in every process.
        auto loadLibrary = reinterpret_cast<UINT_PTR>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryW"));
        DWORD remoteBase = RunRemote(loadLibrary, remotePath);
        VirtualFreeEx(process_, remotePath, 0, MEM_RELEASE);
        if (!remoteBase) return;
        remoteRoutine_ = remoteBase + (reinterpret_cast<UINT_PTR>(routine) - reinterpret_cast<UINT_PTR>(local));
    }

    DWORD RunRemote(UINT_PTR start, void* argument)
    {
        HANDLE thread = CreateRemoteThread(process_, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(start),
                                           argument, 0, nullptr);
        if (!thread) return 0xFFFFFFFF;
        DWORD code = 0xFFFFFFFF;
        if (WaitForSingleObject(thread, 5000) != WAIT_OBJECT_0 || !GetExitCodeThread(thread, &code)) code = 0xFFFFFFFF;
        CloseHandle(thread);
        return code;
    }

    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    UINT_PTR remoteRoutine_ = 0;
};

MenuReader menuReader;

struct MenuCount {
    DWORD process;
    int shown;
};

BOOL CALLBACK CountShownMenu(HWND window, LPARAM lParam)
{
    auto* count = reinterpret_cast<MenuCount*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == count->process && IsWindowVisible(window) && ClassNameOf(window) == "#32768") ++count->shown;
    return TRUE;
}

std::string ShownMenus()
{
    MenuCount count{0, 0};
    if (HWND window = MainWindow()) GetWindowThreadProcessId(window, &count.process);
    if (count.process) EnumWindows(&CountShownMenu, reinterpret_cast<LPARAM>(&count));
    return "menus " + std::to_string(count.shown);
}

struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<OwnedSearch*>(lParam);
    if (GetWindow(window, GW_OWNER) == search->owner && IsWindowVisible(window) && ClassNameOf(window) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::string DescribeDialog(HWND owner)
{
    OwnedSearch search{owner, nullptr};
    if (owner) EnumWindows(&FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return "none";
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    HWND focus = GetGUIThreadInfo(GetWindowThreadProcessId(search.found, nullptr), &info) ? info.hwndFocus : nullptr;
    const std::wstring focusClass = focus ? WideOfGbk(ClassNameOf(focus)) : std::wstring();
    return "dialog " + Handle(search.found) + " " + Hex(WindowText(search.found)) + " " + Hex(focusClass) + " " +
           std::to_string(focus ? GetDlgCtrlID(focus) : 0) + " " +
           std::to_string(focus && GetParent(focus) ? GetDlgCtrlID(GetParent(focus)) : 0);
}

void Answer(const std::string& command, const std::string& argument)
{
    if (command == "main") {
        HWND window = MainWindow();
        if (!window) return Reply("none");
        RECT r{};
        GetWindowRect(window, &r);
        POINT client{};
        ClientToScreen(window, &client);
        return Reply("window " + Handle(window) + " " +
                     Numbers({r.left, r.top, r.right, r.bottom, IsWindowVisible(window) ? 1 : 0, client.x, client.y}) +
                     " " + Hex(WindowText(window)));
    }
    if (command == "controls") {
        if (HWND window = MainWindow()) EnumChildWindows(window, &ReportControl, reinterpret_cast<LPARAM>(window));
        return Reply("end");
    }
    if (command == "text") {
        HWND window = MainWindow();
        HWND child = window ? GetDlgItem(window, std::atoi(argument.c_str())) : nullptr;
        return Reply(child ? "text " + Hex(WindowText(child)) : "none");
    }
    if (command == "clipboard") return Reply(Clipboard());
    if (command == "unicode") return Reply(ClipboardUnicode());
    if (command == "owner") return Reply(ClipboardOwner());
    if (command == "box" || command == "dismiss") {
        HWND box = FindWindowW(L"#32770", Unhex(argument).c_str());
        if (!box) return Reply("none");
        const std::optional<std::string> description = DescribeBox(box);
        if (!description) return Reply("none");
        if (command == "dismiss") {
            DWORD_PTR answer = 0;
            SendMessageTimeoutA(box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        }
        return Reply(*description);
    }
    if (command == "codepage") return Reply("codepage " + std::to_string(GetACP()));
    if (command == "idle") {
        DWORD processId = 0;
        if (HWND window = MainWindow()) GetWindowThreadProcessId(window, &processId);
        HANDLE process = processId ? OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId) : nullptr;
        bool idle = process && WaitForInputIdle(process, 10000) == 0;
        if (process) CloseHandle(process);
        return Reply(idle ? "idle 1" : "idle 0");
    }
    if (command == "focus") {
        HWND window = MainWindow();
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!window || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus)
            return Reply("none");
        return Reply("focus " + std::to_string(info.hwndFocus == window ? 0 : GetDlgCtrlID(info.hwndFocus)));
    }
    if (command == "view") {
        HWND window = MainWindow();
        HWND box = window ? GetDlgItem(window, std::atoi(argument.c_str())) : nullptr;
        if (!box) return Reply("none");
        auto first = static_cast<int>(Ask(box, EM_GETFIRSTVISIBLELINE));
        auto top = [box](int line) {
            return static_cast<short>(HIWORD(Ask(box, EM_POSFROMCHAR, Ask(box, EM_LINEINDEX, line))));
        };
        const int height = top(first + 1) - top(first);
        RECT client{};
        GetClientRect(box, &client);
        const int last = height > 0 ? first + (client.bottom - top(first)) / height - 1 : first;
        return Reply("view " + std::to_string(first) + " " + std::to_string(last));
    }
    if (command == "alive") {
        HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(argument.c_str(), nullptr, 10)));
        return Reply(IsWindow(window) ? "alive 1" : "alive 0");
    }
    if (command == "dialog") {
        HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(argument.c_str(), nullptr, 10)));
        return Reply(DescribeDialog(owner ? owner : MainWindow()));
    }
    if (command == "dialogcontrols") {
        HWND dialog = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(argument.c_str(), nullptr, 10)));
        if (IsWindow(dialog)) EnumChildWindows(dialog, &ReportControl, reinterpret_cast<LPARAM>(dialog));
        return Reply("end");
    }
    if (command == "registry") {
        std::wstring name(argument.begin(), argument.end());
        DWORD type = 0, size = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tovira", name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type,
                         nullptr, &size) != ERROR_SUCCESS)
            return Reply("none");
        std::string data(size, '\0');
        if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tovira", name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type,
                         data.data(), &size) != ERROR_SUCCESS)
            return Reply("none");
        data.resize(size);
        return Reply("registry " + std::to_string(type) + " " + Hex(data));
    }
    if (command == "placeunicode") return Reply(PlaceUnicode(WideOfHex(argument)));
    if (command == "menus") return Reply(ShownMenus());
    if (command == "menu") return Reply(menuReader.Read(std::strtoul(argument.c_str(), nullptr, 10)));
    Reply("unknown");
}

}  // namespace

int main()
{
    std::string text;
    while (std::getline(std::cin, text)) {
        while (!text.empty() && text.back() == '\r') text.pop_back();
        if (text == "quit") break;
        size_t space = text.find(' ');
        Answer(text.substr(0, space), space == std::string::npos ? "" : text.substr(space + 1));
    }
    return 0;
}
