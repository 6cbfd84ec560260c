// WindowPlacement: read, checked against the monitors of now, applied; and stored.
#include "app/form/window_placement.h"

#include "app/form/form_layout.h"
#include "app/form/form_objects.h"
#include "gui/window/session_end.h"
#include "gui/core/window_handle.h"
#include "app/settings/window_placement_store.h"

namespace {

// rcNormalPosition is in workspace coordinates: relative to the primary monitor's work area,
// which starts after a taskbar at the top or the left. MonitorFromRect takes screen coordinates.
RECT InScreenCoordinates(RECT workspace)
{
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    if (GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary))
        OffsetRect(&workspace, primary.rcWork.left - primary.rcMonitor.left, primary.rcWork.top - primary.rcMonitor.top);
    return workspace;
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
    if (std::optional<WINDOWPLACEMENT> placement = UsableStoredPlacement()) SetWindowPlacement(window, &*placement);
}

void StoreWindowPlacement(HWND window)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!IsWindow(window) || !GetWindowPlacement(window, &placement)) return;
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
