// The program's own speed under Wine: a click on "生成姓名" against the edit control's floor for
// the same text, a short batch onto a long list against one onto the header, whether the list
// still works after a million names, ten million names in one click with the memory they take,
// start-up time against a bare window, the report dialog opened on a list of a million
// names, with and without a birth, and a shortlist of 10^4 names: kept from one selection, its
// dialog opened and sorted. Prints figures; it is not a test.
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "app/form/form_objects.h"
#include "app/form/list_append.h"
#include "app/main_form.h"
#include "app/program_lifecycle.h"
#include "app/report/caret_name.h"
#include "app/report/name_report_dialog.h"
#include "app/report/name_report_item.h"
#include "app/settings/settings_in_force.h"
#include "app/shortlist/shortlist_commands.h"
#include "app/shortlist/shortlist_dialog.h"
#include "app/shortlist/shortlist_file.h"
#include "app/shortlist/shortlist_store.h"
#include "gui/core/control_registry.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "gui/core/window_handle.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/batch/name_recipe.h"
#include "namegen/names/name_tables.h"
#include "runtime/text/gbk_wide.h"
#include "runtime/memory/heap_block.h"
#include "support/system_paths.h"
#include "support/clipboard_contents.h"
#include "support/window_texts.h"

namespace {

HWND Of(const ControlObject* object) { return AsWindow(object->handle); }

void Click(const ControlObject* button)
{
    SendMessageW(Of(button), BM_CLICK, 0, 0);
    RethrowPendingException();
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

struct StartUp {
    double shown = -1;  // seconds until a visible window of the class has its controls
    double panel = -1;  // seconds until it also has its browser panel and waits for input
};

// From CreateProcess until a visible window of windowClass has its controls, and until it has
// withPanel direct children and waits for input (0: not measured).
StartUp StartUpSeconds(const std::wstring& program, const char* windowClass, int controls, int withPanel)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    double started = SecondsNow();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::printf("cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
        return {};
    }
    StartUp times;
    HWND window = nullptr;
    while (SecondsNow() - started < 30) {
        window = FindWindowA(windowClass, nullptr);
        if (window && IsWindowVisible(window) && DirectChildren(window) >= controls) {
            times.shown = SecondsNow() - started;
            break;
        }
        Sleep(0);
    }
    while (withPanel && window && SecondsNow() - started < 30) {
        if (DirectChildren(window) >= withPanel && WaitForInputIdle(process.hProcess, 0) == 0) {
            times.panel = SecondsNow() - started;
            break;
        }
        Sleep(0);
    }
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return times;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void MeasureStartUp()
{
    const std::wstring program = ProgramFolder() + L"..\\src\\app\\tovira.exe";
    const std::wstring bare = ProgramFolder() + L"bare_window.exe";
    std::vector<double> programTimes, panelTimes, bareTimes;
    constexpr int rounds = 9;
    // One start of each first, not counted: the first start after a build reads the program's
    // file from the disk, which every later start finds in the cache.
    for (int round = -1; round < rounds; ++round) {
        // As on its first run, at the bare window's size: no placement of an earlier run (the
        // tests' or the last round's) makes it start larger or elsewhere.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Tovira", L"WindowPlacement");
        // The eleven controls of the form; the browser panel, the twelfth, comes after them.
        const StartUp times = StartUpSeconds(program, "MyWindow", 11, 12);
        const double bareTime = StartUpSeconds(bare, "BareWindow", 0, 0).shown;
        if (round < 0) continue;
        programTimes.push_back(times.shown);
        panelTimes.push_back(times.panel);
        bareTimes.push_back(bareTime);
    }
    double programTime = Median(programTimes), bareTime = Median(bareTimes);
    std::printf("start-up to the shown window with all controls (median of %d):\n", rounds);
    std::printf("  tovira.exe   %8.1f ms\n  bare window  %8.1f ms   (floor)\n  ratio        %8.2f\n", programTime * 1e3,
                bareTime * 1e3, programTime / bareTime);
    std::printf("  (the browser panel there and the window idle at %.1f ms)\n\n", Median(panelTimes) * 1e3);
    // Out before the form is built: once under Wine these rows, left in the buffer, came out twice.
    std::fflush(stdout);
}

void BuildForm()
{
    StartUpProgram();
    CreateMainForm();
    // The browser panel comes with the first messages the loop would handle.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The copy notice would wait for a person: answer it from a timer that runs inside its loop.
void CALLBACK AnswerNotice(HWND, UINT, UINT_PTR, DWORD)
{
    if (HWND box = FindWindowA("#32770", nullptr)) SendMessageA(box, WM_COMMAND, IDOK, 0);
}

// Lets every window paint what it has to before the next measurement starts.
void Settle()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// How often a long append looks at the queue, measured from outside the append: a timer of
// the shortest period is due at every look that comes 10 ms or more after the last, and each
// look that finds it due runs it. The gaps between its runs are the gaps between looks.
struct QueueLooks {
    int looks = 0;
    double start = 0;
    double first = 0;  // from the start to the first look
    double last = 0;
    double longestGap = 0;
} looks;

void CALLBACK RecordLook(HWND, UINT, UINT_PTR, DWORD)
{
    const double now = SecondsNow();
    if (looks.looks == 0) looks.first = now - looks.start;
    else looks.longestGap = std::max(looks.longestGap, now - looks.last);
    looks.last = now;
    ++looks.looks;
}

// The batch appended in pieces, byte for byte what one piece would give: the header and the
// batch, nothing else; and the longest time between two looks at the queue on the way.
std::string PiecesMatchOnePiece(int count)
{
    NameBatch batch = GenerateNames(count);
    const std::string expected = std::string(NameListHeader) + batch.names.c_str();
    Click(ClearButton);
    Settle();
    looks = {};
    looks.start = SecondsNow();
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &RecordLook);
    AppendInPieces(*NameListBox, batch.names.get(), nullptr);
    KillTimer(nullptr, timer);
    char line[160];
    std::snprintf(line, sizeof line, "%s; %d looks, first after %.0f ms, longest wait %.0f ms",
                  WindowTextOf(Of(NameListBox)) == expected ? "identical" : "DIFFERENT", looks.looks,
                  looks.first * 1e3, looks.longestGap * 1e3);
    return line;
}

double ClickSeconds(int count)
{
    SetWindowTextW(Of(CountBox), std::to_wstring(count).c_str());
    double started = SecondsNow();
    Click(GenerateButton);
    return SecondsNow() - started;
}

// The edit control's own part of such an append: the caret to the end and one EM_REPLACESEL
// of the lines in UTF-16.
double ReplaceAtEndSeconds(const std::wstring& lines)
{
    HWND list = Of(NameListBox);
    const int length = GetWindowTextLengthW(list);
    double started = SecondsNow();
    SendMessageW(list, EM_SETSEL, length, length);
    SendMessageW(list, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(lines.c_str()));
    return SecondsNow() - started;
}

// Twenty names onto a list of 10^5 names against twenty onto the header alone: an append
// costs the batch, not a rewrite of the list (median of 5 each), beside the control's own cost.
void MeasureShortBatchOnLongList()
{
    const std::wstring twenty = WideFromGbk(GenerateNames(20).names.c_str());
    std::vector<double> onHeader, onLongList, controlOnHeader, controlOnLongList;
    for (int round = 0; round < 5; ++round) {
        Click(ClearButton);
        onHeader.push_back(ClickSeconds(20));
        Click(ClearButton);
        controlOnHeader.push_back(ReplaceAtEndSeconds(twenty));
    }
    Click(ClearButton);
    ClickSeconds(100000);
    for (int round = 0; round < 5; ++round) {
        onLongList.push_back(ClickSeconds(20));
        controlOnLongList.push_back(ReplaceAtEndSeconds(twenty));
    }
    double header = Median(onHeader), longList = Median(onLongList);
    double controlHeader = Median(controlOnHeader), controlLongList = Median(controlOnLongList);
    std::printf("20 names onto the header %8.2f ms, onto 10^5 names %8.2f ms: ratio %.2f (goal: within 2)\n",
                header * 1e3, longList * 1e3, longList / header);
    std::printf("  the edit control alone:  %8.2f ms,               %8.2f ms: ratio %.2f\n\n", controlHeader * 1e3,
                controlLongList * 1e3, controlLongList / controlHeader);
}

double Megabytes(SIZE_T bytes) { return static_cast<double>(bytes) / (1 << 20); }

// The largest free block of the address space: what a big allocation can still get.
SIZE_T LargestFreeBlock()
{
    SIZE_T largest = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (auto at = static_cast<const char*>(nullptr);
         VirtualQuery(at, &region, sizeof region) == sizeof region; at += region.RegionSize) {
        if (region.State == MEM_FREE) largest = std::max(largest, region.RegionSize);
        if (region.RegionSize == 0) break;
    }
    return largest;
}

// Ten million names in one click: the time, and the memory the batch, the list box's copy and
// the copies on the way take at their peak.
void MeasureTenMillion(const char* surname)
{
    Click(ClearButton);
    SetWindowTextW(Of(SurnameBox), WideFromGbk(surname).c_str());
    PROCESS_MEMORY_COUNTERS before{};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
    const SIZE_T freeBefore = LargestFreeBlock();
    double seconds = ClickSeconds(10000000);
    PROCESS_MEMORY_COUNTERS after{};
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    HWND list = Of(NameListBox);
    const LRESULT lines = SendMessageW(list, EM_GETLINECOUNT, 0, 0);
    // The list's length in GBK bytes: Wine counts an A length in the ANSI code page, 936 here
    // (reading the text back to count it would take as much memory again).
    std::printf("10^7 names%s in one click: %.1f s, %ld lines, list %.1f MB\n", *surname ? " of a typed surname" : "",
                seconds, static_cast<long>(lines), Megabytes(static_cast<SIZE_T>(GetWindowTextLengthA(list))));
    std::printf("  peak private memory %.1f MB -> %.1f MB (+%.1f MB), peak working set %.1f MB -> %.1f MB\n",
                Megabytes(before.PeakPagefileUsage), Megabytes(after.PeakPagefileUsage),
                Megabytes(after.PeakPagefileUsage - before.PeakPagefileUsage), Megabytes(before.PeakWorkingSetSize),
                Megabytes(after.PeakWorkingSetSize));
    std::printf("  largest free address block %.1f MB before, %.1f MB with the list\n", Megabytes(freeBefore),
                Megabytes(LargestFreeBlock()));
    Click(ClearButton);
    SetWindowTextW(Of(SurnameBox), L"");
}

// The report dialog on a list of 10^6 names, without a birth and with one in force (rounds taken
// by turns in one run): from the command until the dialog, its report shown, first waits for
// input (the WM_ENTERIDLE its loop sends the owner once its queue is empty).
struct ReportOpening {
    WNDPROC mainProcedure = nullptr;
    double started = 0;
    double opened = -1;
    bool reportShown = false;
    bool birthShown = false;
} reportOpening;

LRESULT CALLBACK SeeDialogIdle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX && reportOpening.opened < 0) {
        reportOpening.opened = SecondsNow() - reportOpening.started;
        HWND dialog = reinterpret_cast<HWND>(lParam);
        const std::wstring report = WideTextOf(GetDlgItem(dialog, ReportBox));
        reportOpening.reportShown = !report.empty();
        reportOpening.birthShown = report.find(L"\r\n\u516B\u5B57\uFF1A") != std::wstring::npos;  // 八字：
        EndDialog(dialog, IDCANCEL);
    }
    return CallWindowProcW(reportOpening.mainProcedure, window, message, wParam, lParam);
}

void MeasureReportOnMillion()
{
    Click(ClearButton);
    ClickSeconds(1000000);
    HWND list = Of(NameListBox);
    HWND main = Of(MainWindow);
    // The caret on the last name, where a batch leaves the user: the line farthest from the start.
    const LRESULT lastLine = SendMessageW(list, EM_GETLINECOUNT, 0, 0) - 2;
    const LRESULT lastStart = SendMessageW(list, EM_LINEINDEX, lastLine, 0);
    SendMessageW(list, EM_SETSEL, lastStart, lastStart);
    Settle();
    // A birth whose report has every line, the 注意： line too: 23:30 under 23 点换日.
    BirthMoment birth;
    birth.year = 2000;
    birth.month = 1;
    birth.day = 1;
    birth.hourKnown = true;
    birth.hour = 23;
    birth.minute = 30;
    birth.trueSolarTime = true;
    birth.longitude = 116.4;
    std::vector<double> opened[2], read;
    bool shown[2] = {true, true};
    for (int round = 0; round < 10; ++round) {
        const int withBirth = round % 2;
        SetBirth(withBirth ? std::optional<BirthMoment>(birth) : std::nullopt);
        double started = SecondsNow();
        const std::string name = NameOnCaretLine(list);
        read.push_back(SecondsNow() - started);
        shown[withBirth] = shown[withBirth] && !name.empty();
        reportOpening.mainProcedure =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SeeDialogIdle)));
        reportOpening.opened = -1;
        reportOpening.started = SecondsNow();
        SendMessageW(main, WM_SYSCOMMAND, NameReportCommand, 0);
        SetWindowLongPtrW(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(reportOpening.mainProcedure));
        RethrowPendingException();
        opened[withBirth].push_back(reportOpening.opened);
        shown[withBirth] = shown[withBirth] && reportOpening.opened >= 0 && reportOpening.reportShown &&
                           reportOpening.birthShown == (withBirth == 1);
        Settle();
    }
    SetBirth(std::nullopt);
    std::printf("report on 10^6 names %.1f ms   (goal: within 100; median of 5, the caret on the last name%s)\n",
                Median(opened[0]) * 1e3, shown[0] ? "" : "; NO REPORT SHOWN, OR BIRTH LINES IN IT");
    std::printf("  with a birth       %.1f ms   (goal: within 100; median of 5, by turns with the row above%s)\n",
                Median(opened[1]) * 1e3, shown[1] ? "" : "; NO BIRTH LINES SHOWN");
    std::printf("  the caret's name read from the list in %.1f ms\n\n", Median(read) * 1e3);
    Click(ClearButton);
}


// The shortlist of 10^4 names from a book (each with its verse): kept from one selection of the
// list, then its dialog opened (from the command until it first waits for input), then sorted by
// a click on a column's heading (the notification the list view sends, and the repaint it asks).
struct ShortlistOpening {
    WNDPROC mainProcedure = nullptr;
    double started = 0;
    double opened = -1;
    HWND dialog = nullptr;
    int rows = 0;
    std::vector<std::pair<const char*, double>> sorts;
} shortlistOpening;

double SortSeconds(HWND dialog, int column)
{
    HWND list = GetDlgItem(dialog, ShortlistList);
    NMLISTVIEW click{};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = ShortlistList;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    const double started = SecondsNow();
    SendMessageW(dialog, WM_NOTIFY, ShortlistList, reinterpret_cast<LPARAM>(&click));
    UpdateWindow(list);
    return SecondsNow() - started;
}

LRESULT CALLBACK SeeShortlistIdle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX && shortlistOpening.opened < 0) {
        shortlistOpening.opened = SecondsNow() - shortlistOpening.started;
        HWND dialog = reinterpret_cast<HWND>(lParam);
        shortlistOpening.rows = static_cast<int>(SendMessageW(GetDlgItem(dialog, ShortlistList), LVM_GETITEMCOUNT, 0, 0));
        if (shortlistOpening.sorts.empty()) {
            // 总格 twice (the second reverses the first), then 姓名 by pinyin, then 出处.
            shortlistOpening.sorts.push_back({"the total grid, the first sort", SortSeconds(dialog, 3)});
            shortlistOpening.sorts.push_back({"the total grid again, reversed", SortSeconds(dialog, 3)});
            shortlistOpening.sorts.push_back({"the name, by pinyin", SortSeconds(dialog, 0)});
            shortlistOpening.sorts.push_back({"the verse", SortSeconds(dialog, 10)});
        }
        EndDialog(dialog, IDCANCEL);
    }
    return CallWindowProcW(shortlistOpening.mainProcedure, window, message, wParam, lParam);
}

void MeasureShortlist()
{
    const std::wstring path = ShortlistPath();
    DeleteFileW(path.c_str());
    LoadShortlist();
    Click(ClearButton);
    NameRecipe recipe;
    recipe.source = NameSource::Tangshi;
    recipe.options.noRepeats = true;
    HWND list = Of(NameListBox);
    SetWindowTextW(list, WideFromGbk(std::string(NameListHeader) + GenerateNames(10000, recipe).names.c_str()).c_str());
    SendMessageW(list, EM_SETSEL, 0, -1);
    Settle();
    double started = SecondsNow();
    SendMessageW(Of(MainWindow), WM_SYSCOMMAND, KeepNamesCommand, 0);
    const double kept = SecondsNow() - started;
    RethrowPendingException();
    std::printf("shortlist: 10^4 names kept from one selection in %.1f ms   (goal: within 1000; %u names kept)\n",
                kept * 1e3, static_cast<unsigned>(KeptNames().size()));
    std::vector<double> opened;
    for (int round = 0; round < 5; ++round) {
        HWND main = Of(MainWindow);
        shortlistOpening.mainProcedure =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SeeShortlistIdle)));
        shortlistOpening.opened = -1;
        shortlistOpening.started = SecondsNow();
        SendMessageW(main, WM_SYSCOMMAND, ShortlistCommand, 0);
        SetWindowLongPtrW(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(shortlistOpening.mainProcedure));
        RethrowPendingException();
        opened.push_back(shortlistOpening.opened);
        Settle();
    }
    std::printf("shortlist: dialog on 10^4 names opened in %.1f ms   (goal: within 200; median of 5, %d rows)\n",
                Median(opened) * 1e3, shortlistOpening.rows);
    for (const auto& sort : shortlistOpening.sorts)
        std::printf("shortlist: sort of 10^4 names by %s %.1f ms   (goal: within 100)\n", sort.first, sort.second * 1e3);
    std::printf("\n");
    DeleteFileW(path.c_str());
    LoadShortlist();
    Click(ClearButton);
}

void MeasureClicks()
{
    // The machine's speed drifts by a fifth within a minute: each click is paired with its floor
    // measured right after it, and the medians of several pairs are printed.
    const int counts[] = {10000, 100000, 1000000};
    const int rounds[] = {7, 5, 3};
    double seconds[3] = {};
    double conversions[3] = {}, floorsOf[3] = {};
    std::printf("%10s %12s %12s %10s %12s  %s\n", "names", "click ms", "floor ms", "ratio", "click us/line",
                "pieces vs one piece");
    for (int i = 0; i < 3; ++i) {
        std::vector<double> clicks, floors, ratios, converted;
        bool rightCount = true;
        for (int round = 0; round < rounds[i]; ++round) {
            Click(ClearButton);
            SetWindowTextW(Of(CountBox), std::to_wstring(counts[i]).c_str());
            Settle();
            double started = SecondsNow();
            Click(GenerateButton);
            const double click = SecondsNow() - started;
            const std::wstring list = WideTextOf(Of(NameListBox));
            rightCount = rightCount && std::count(list.begin(), list.end(), L'\n') - 1 == counts[i];

            // The floor: the edit control given the very same text in one SetWindowTextW.
            SetWindowTextW(Of(NameListBox), WideFromGbk(NameListHeader).c_str());
            Settle();
            started = SecondsNow();
            SetWindowTextW(Of(NameListBox), list.c_str());
            const double floor = SecondsNow() - started;
            // What the click converted on the way, piece by piece: the whole text from GBK.
            const std::string gbk = GbkFromWideWithQuestionMarks(list);
            started = SecondsNow();
            const std::wstring again = WideFromGbk(gbk);
            converted.push_back(SecondsNow() - started);
            rightCount = rightCount && again == list;
            clicks.push_back(click);
            floors.push_back(floor);
            ratios.push_back(click / floor);
        }
        const double click = Median(clicks);
        seconds[i] = click;
        conversions[i] = Median(converted);
        floorsOf[i] = Median(floors);
        const std::string identity = PiecesMatchOnePiece(counts[i]);
        std::printf("%10d %12.1f %12.1f %10.3f %12.2f  %s%s\n", counts[i], click * 1e3, Median(floors) * 1e3,
                    Median(ratios), click * 1e6 / counts[i], identity.c_str(),
                    rightCount ? "" : "   (WRONG NUMBER OF NAMES)");
    }
    std::printf("10^6 / 10^5 click time: %.2f (linear: 10)\n", seconds[2] / seconds[1]);
    std::printf("GBK to UTF-16 of the whole text, the pieces' conversion:");
    for (int i = 0; i < 3; ++i)
        std::printf("%s%.1f ms (%.1f%% of the floor)", i ? ", " : " ", conversions[i] * 1e3, conversions[i] / floorsOf[i] * 100);
    std::printf("\n\n");


    // After a million names the list still scrolls, copies and clears.
    HWND list = Of(NameListBox);
    LRESULT lines = SendMessageW(list, EM_GETLINECOUNT, 0, 0);
    double scrollStarted = SecondsNow();
    SendMessageW(list, EM_LINESCROLL, 0, lines);
    double scrolled = SecondsNow() - scrollStarted;
    LRESULT firstVisible = SendMessageW(list, EM_GETFIRSTVISIBLELINE, 0, 0);
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &AnswerNotice);
    Click(CopyButton);
    KillTimer(nullptr, timer);
    const size_t copied = ClipboardText().value_or("").size();
    size_t length = WindowTextOf(list).size();
    double started = SecondsNow();
    Click(ClearButton);
    double cleared = SecondsNow() - started;
    std::printf("after 10^6 names: %ld lines, scrolled to line %ld in %.1f ms; copied %u of %u bytes; cleared in %.1f ms"
                " to %s\n",
                static_cast<long>(lines), static_cast<long>(firstVisible), scrolled * 1e3, static_cast<unsigned>(copied),
                static_cast<unsigned>(length), cleared * 1e3,
                WindowTextOf(list) == NameListHeader ? "the header" : "SOMETHING ELSE");

    // Lines of 16 KB: twenty names of a typed surname of 2,000 characters, with readings.
    NameRecipe longSurname;
    for (int i = 0; i < 2000; ++i) longSurname.surname += "\xD5\xC5";  // 张
    longSurname.options.withReading = true;
    NameBatch longLines = GenerateNames(20, longSurname);
    Click(ClearButton);
    Settle();
    looks = {};
    looks.start = SecondsNow();
    const UINT_PTR lookTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &RecordLook);
    AppendInPieces(*NameListBox, longLines.names.get(), nullptr);
    KillTimer(nullptr, lookTimer);
    std::printf("%10d %12.1f  lines of %ld bytes (a typed surname of 2000 characters, with readings); %d looks, "
                "first after %.0f ms, longest wait %.0f ms\n",
                20, (SecondsNow() - looks.start) * 1e3, long(longLines.names.length() / 20), looks.looks,
                looks.first * 1e3, looks.longestGap * 1e3);
}

}  // namespace

// "app_bench clicks" measures the clicks against the floor only, "app_bench startup" the
// start-up only, "app_bench report" the report dialog on a million names only, "app_bench
// shortlist" the shortlist's rows only; "app_bench longest" only ten
// million names of a two-character surname typed in, 10 bytes a line, the longest lines a count
// within the list's limit can ask for (on its own, so that the peaks are its own).
int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "longest") {
        BuildForm();
        MeasureTenMillion("\xC5\xB7\xD1\xF4");  // 欧阳
        DestroyWindow(AsWindow(MainWindow->handle));
        return 0;
    }
    if (mode == "shortlist") {
        BuildForm();
        MeasureShortlist();
        DestroyWindow(AsWindow(MainWindow->handle));
        return 0;
    }
    if (mode == "startup") {
        MeasureStartUp();
        return 0;
    }
    if (mode == "report") {
        BuildForm();
        MeasureReportOnMillion();
        DestroyWindow(AsWindow(MainWindow->handle));
        return 0;
    }
    const bool clicksOnly = mode == "clicks";
    if (!clicksOnly) MeasureStartUp();
    BuildForm();
    if (!clicksOnly) MeasureReportOnMillion();
    if (!clicksOnly) MeasureShortlist();
    if (!clicksOnly) MeasureShortBatchOnLongList();
    MeasureClicks();
    if (!clicksOnly) MeasureTenMillion("");
    DestroyWindow(AsWindow(MainWindow->handle));
    return 0;
}
