// The program's own speed under Wine: a click on "生成姓名" against the edit control's floor for
// the same text, whether the list still works after a million names, and start-up time
// against a bare window. Prints figures; it is not a test.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "app/form_objects.h"
#include "app/main_form.h"
#include "app/program_lifecycle.h"
#include "gui/control_registry.h"
#include "gui/message_loop.h"
#include "gui/window_handle.h"
#include "namegen/name_list_commands.h"
#include "namegen/name_tables.h"
#include "runtime/heap_block.h"
#include "support/clipboard_contents.h"
#include "support/window_texts.h"

namespace {

HWND Of(const ControlObject* object) { return AsWindow(object->handle); }

void Click(const ControlObject* button)
{
    SendMessageA(Of(button), BM_CLICK, 0, 0);
    RethrowPendingException();
}

int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string Directory()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string directory = path;
    return directory.substr(0, directory.find_last_of("\\/") + 1);
}

struct ChildCount {
    HWND parent;
    int children;
};

BOOL CALLBACK CountDirectChild(HWND child, LPARAM data)
{
    auto count = reinterpret_cast<ChildCount*>(data);
    if (GetParent(child) == count->parent) ++count->children;
    return TRUE;
}

// The form's own controls, not the windows inside the browser host.
int DirectChildren(HWND window)
{
    ChildCount count{window, 0};
    EnumChildWindows(window, &CountDirectChild, reinterpret_cast<LPARAM>(&count));
    return count.children;
}

// Seconds from CreateProcess until a visible window of windowClass has its controls.
double StartUpSeconds(const std::string& program, const char* windowClass, int controls)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program + "\"";
    double started = SecondsNow();
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::printf("cannot start %s (error %lu)\n", program.c_str(), GetLastError());
        return -1;
    }
    double shown = -1;
    HWND window = nullptr;
    while (SecondsNow() - started < 30) {
        window = FindWindowA(windowClass, nullptr);
        if (window && IsWindowVisible(window) && DirectChildren(window) >= controls) {
            shown = SecondsNow() - started;
            break;
        }
        Sleep(0);
    }
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return shown;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void MeasureStartUp()
{
    const std::string program = Directory() + "..\\src\\app\\tovira.exe";
    const std::string bare = Directory() + "bare_window.exe";
    std::vector<double> programTimes, bareTimes;
    for (int round = 0; round < 5; ++round) {
        programTimes.push_back(StartUpSeconds(program, "MyWindow", 12));
        bareTimes.push_back(StartUpSeconds(bare, "BareWindow", 0));
    }
    double programTime = Median(programTimes), bareTime = Median(bareTimes);
    std::printf("start-up to the shown window with all controls (median of 5):\n");
    std::printf("  tovira.exe   %8.1f ms\n  bare window  %8.1f ms   (floor)\n  ratio        %8.2f\n\n", programTime * 1e3,
                bareTime * 1e3, programTime / bareTime);
}

void BuildForm()
{
    StartUpProgram();
    CreateMainForm();
}

// The copy notice would wait for a person: answer it from a timer that runs inside its loop.
void CALLBACK AnswerNotice(HWND, UINT, UINT_PTR, DWORD)
{
    if (HWND box = FindWindowA("#32770", nullptr)) SendMessageA(box, WM_COMMAND, IDOK, 0);
}

void MeasureClicks()
{
    const int counts[] = {10000, 100000, 1000000};
    double seconds[3] = {};
    std::printf("%10s %12s %12s %10s %12s\n", "names", "click ms", "floor ms", "ratio", "click us/line");
    for (int i = 0; i < 3; ++i) {
        Click(ClearButton);
        SetWindowTextA(Of(CountBox), std::to_string(counts[i]).c_str());
        double started = SecondsNow();
        Click(GenerateButton);
        double click = SecondsNow() - started;
        std::string list = WindowTextOf(Of(NameListBox));
        int names = CountLines(list) - 1;

        // The floor: the edit control given the very same text in one SetWindowTextA.
        SetWindowTextA(Of(NameListBox), NameListHeader);
        started = SecondsNow();
        SetWindowTextA(Of(NameListBox), list.c_str());
        double floor = SecondsNow() - started;

        seconds[i] = click;
        std::printf("%10d %12.1f %12.1f %10.3f %12.2f%s\n", counts[i], click * 1e3, floor * 1e3, click / floor,
                    click * 1e6 / counts[i], names == counts[i] ? "" : "   (WRONG NUMBER OF NAMES)");
    }
    std::printf("10^6 / 10^5 click time: %.2f (linear: 10)\n\n", seconds[2] / seconds[1]);

    // After a million names the list still scrolls, copies and clears.
    HWND list = Of(NameListBox);
    LRESULT lines = SendMessageA(list, EM_GETLINECOUNT, 0, 0);
    double scrollStarted = SecondsNow();
    SendMessageA(list, EM_LINESCROLL, 0, lines);
    double scrolled = SecondsNow() - scrollStarted;
    LRESULT firstVisible = SendMessageA(list, EM_GETFIRSTVISIBLELINE, 0, 0);
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &AnswerNotice);
    Click(CopyButton);
    KillTimer(nullptr, timer);
    const size_t copied = ClipboardText().value_or("").size();
    size_t length = static_cast<size_t>(GetWindowTextLengthA(list));
    double started = SecondsNow();
    Click(ClearButton);
    double cleared = SecondsNow() - started;
    std::printf("after 10^6 names: %ld lines, scrolled to line %ld in %.1f ms; copied %u of %u bytes; cleared in %.1f ms"
                " to %s\n",
                static_cast<long>(lines), static_cast<long>(firstVisible), scrolled * 1e3, static_cast<unsigned>(copied),
                static_cast<unsigned>(length), cleared * 1e3,
                WindowTextOf(list) == NameListHeader ? "the header" : "SOMETHING ELSE");
}

}  // namespace

int main()
{
    MeasureStartUp();
    BuildForm();
    MeasureClicks();
    DestroyWindow(AsWindow(MainWindow->handle));
    return 0;
}
