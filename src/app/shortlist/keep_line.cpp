// The keep line in the title, and the timer that takes it off.
#include "app/shortlist/keep_line.h"

#include <windows.h>

#include "app/form/form_objects.h"
#include "gui/core/window_handle.h"
#include "gui/text/text_boundary.h"

namespace {

constexpr UINT_PTR KeepLineTimer = 0x1501;
std::string ownTitle;    // the window's title without the line
std::string shownTitle;  // the title with the line, as set

std::string TitleNow(HWND window) { return std::string(OwnedText(WindowGbkText(window)).c_str()); }

void CALLBACK TakeLineOff(HWND window, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(window, timer);
    // A batch's progress, or its end, stands there now: the title is not the line's any more.
    if (TitleNow(window) == shownTitle) SetWindowGbkText(window, ownTitle.c_str());
    shownTitle.clear();
}

}  // namespace

void ShowKeepLine(const std::string& line)
{
    HWND window = AsWindow(MainWindow->Handle());
    const std::string now = TitleNow(window);
    if (shownTitle.empty() || now != shownTitle) ownTitle = now;
    shownTitle = ownTitle + " — " + line;
    SetWindowGbkText(window, shownTitle.c_str());
    SetTimer(window, KeepLineTimer, KeepLineMilliseconds, &TakeLineOff);
}
