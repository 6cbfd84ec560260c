// WindowPlacement: read, checked against the monitors of now, applied; and stored.
#include "app/form/window_placement.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/form/form_layout.h"
#include "app/form/form_objects.h"
#include "gui/window/session_end.h"
#include "gui/core/window_handle.h"
#include "app/settings/window_placement_store.h"

namespace {

// rcNormalPosition is in workspace coordinates: relative to the primary monitor's work area,
// which starts after a taskbar at the top or the left. MonitorFromRect takes screen coordinates.
POINT WorkspaceOrigin()
{
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    if (!GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary)) return {0, 0};
    return {primary.rcWork.left - primary.rcMonitor.left, primary.rcWork.top - primary.rcMonitor.top};
}

RECT InScreenCoordinates(RECT workspace)
{
    const POINT origin = WorkspaceOrigin();
    OffsetRect(&workspace, origin.x, origin.y);
    return workspace;
}

RECT InWorkspaceCoordinates(RECT screen)
{
    const POINT origin = WorkspaceOrigin();
    OffsetRect(&screen, -origin.x, -origin.y);
    return screen;
}

// The work area of the monitor nearest to r (the one it overlaps most), in screen coordinates.
std::optional<RECT> NearestWorkArea(const RECT& r)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return std::nullopt;
    return info.rcWork;
}

// The caption's strip of a window at r: its top frame and caption, over its whole width.
RECT CaptionStrip(const RECT& r)
{
    RECT frame{};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    return {r.left, r.top, r.right, r.top - frame.top};
}

// A window at r can be dragged by its caption when the strip's whole height, and at least a
// third of its width, lie in one monitor's work area (not under a taskbar, not off the screen).
bool CaptionCanBeReached(const RECT& r)
{
    const RECT strip = CaptionStrip(r);
    const std::optional<RECT> work = NearestWorkArea(strip);
    RECT inView{};
    if (!work || !IntersectRect(&inView, &strip, &*work)) return false;
    return inView.bottom - inView.top == strip.bottom - strip.top &&
           3 * (inView.right - inView.left) >= strip.right - strip.left;
}

// r moved into work by the least move, its size cut to the work area's where it is larger (never
// below the window's minimum, which then stands at the work area's top left).
RECT IntoWorkArea(const RECT& r, const RECT& work)
{
    const LONG width = std::max<LONG>(std::min(r.right - r.left, work.right - work.left), SmallestFormWidth);
    const LONG height = std::max<LONG>(std::min(r.bottom - r.top, work.bottom - work.top), SmallestFormHeight);
    const LONG left = std::max(work.left, std::min(r.left, work.right - width));
    const LONG top = std::max(work.top, std::min(r.top, work.bottom - height));
    return {left, top, left + width, top + height};
}

// The normal place last given to a window from the stored value, and what the system reported
// as its normal place right after. The system may not keep a normal size larger than the screen
// (Wine replaces it with the size the window was created at, cut to the screen, when it
// maximises the window): until the window's normal place changes from what was reported, by
// the user moving or sizing it, the stored place is the one stored again.
struct GivenPlace {
    HWND window;
    RECT stored;
    RECT reported;
};

std::optional<GivenPlace>& LastGivenPlace()
{
    static std::optional<GivenPlace> given;
    return given;
}

bool IsKnownState(UINT showCommand)
{
    return showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWMAXIMIZED || showCommand == SW_SHOWMINIMIZED;
}

}  // namespace

std::optional<WINDOWPLACEMENT> UsableStoredPlacement()
{
    std::optional<WINDOWPLACEMENT> stored = ReadStoredWindowPlacement();
    if (!stored) return std::nullopt;
    WINDOWPLACEMENT& placement = *stored;
    const RECT& normal = placement.rcNormalPosition;
    if (placement.length != sizeof placement || !IsKnownState(placement.showCmd)) return std::nullopt;
    if (normal.right - normal.left < SmallestFormWidth || normal.bottom - normal.top < SmallestFormHeight)
        return std::nullopt;
    const RECT onScreen = InScreenCoordinates(normal);
    if (!MonitorFromRect(&onScreen, MONITOR_DEFAULTTONULL)) return std::nullopt;
    if (!CaptionCanBeReached(onScreen)) {
        const std::optional<RECT> work = NearestWorkArea(onScreen);
        if (!work) return std::nullopt;
        placement.rcNormalPosition = InWorkspaceCoordinates(IntoWorkArea(onScreen, *work));
    }
    // A window closed while minimised starts as it was before it was minimised.
    if (placement.showCmd == SW_SHOWMINIMIZED)
        placement.showCmd = (placement.flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement.flags = 0;
    // Where a minimised or maximised window stands is the system's to choose today.
    placement.ptMinPosition = {-1, -1};
    placement.ptMaxPosition = {-1, -1};
    return placement;
}

void PlaceAsStored(WindowCreateArguments& window)
{
    const std::optional<WINDOWPLACEMENT> placement = UsableStoredPlacement();
    if (!placement) return;
    const RECT r = InScreenCoordinates(placement->rcNormalPosition);
    window.left = r.left;
    window.top = r.top;
    window.width = r.right - r.left;
    window.height = r.bottom - r.top;
}

void RestoreWindowPlacement(HWND window)
{
    LastGivenPlace().reset();
    const std::optional<WINDOWPLACEMENT> placement = UsableStoredPlacement();
    if (!placement || !SetWindowPlacement(window, &*placement)) return;
    WINDOWPLACEMENT reported{};
    reported.length = sizeof reported;
    if (GetWindowPlacement(window, &reported))
        LastGivenPlace() = GivenPlace{window, placement->rcNormalPosition, reported.rcNormalPosition};
}

void StoreWindowPlacement(HWND window)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!IsWindow(window) || !GetWindowPlacement(window, &placement)) return;
    if (const std::optional<GivenPlace>& given = LastGivenPlace();
        given && given->window == window && EqualRect(&placement.rcNormalPosition, &given->reported))
        placement.rcNormalPosition = given->stored;
    // A placement that cannot be written leaves the next start at the usual place.
    StoreWindowPlacementValue(placement);
}

void RememberWindowPlacement(HWND window)
{
    RestoreWindowPlacement(window);
    MainWindow->OnDestroyed([] { StoreWindowPlacement(AsWindow(MainWindow->Handle())); });
    // At the end of the session the process may end with the window still there.
    OnSessionEnd(window, [] { StoreWindowPlacement(AsWindow(MainWindow->Handle())); });
}
