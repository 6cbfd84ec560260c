// Each control's anchors, its recorded place, and the routine that applies both on WM_SIZE.
#include "app/form/form_layout.h"

#include <windows.h>

#include <iterator>

#include "app/form/form_objects.h"
#include "gui/window/minimum_window_size.h"
#include "gui/core/window_handle.h"

namespace {

// The edges of the window a control's edges keep their distance to. Left and Right together
// stretch it; Right alone moves it.
enum Anchor : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };

template <auto& object>
ControlObject* ObjectOf()
{
    return object;
}

struct Placement {
    ControlObject* (*object)();
    unsigned anchors;
    RECT atSmallest;  // in the client area, recorded by StartFormLayout or JoinFormLayout
    bool recorded;    // false for a control whose window comes later
};

// The list takes all the room the window gains; the column of boxes and buttons keeps to the
// right edge; the browser panel keeps to the bottom right corner.
Placement placements[] = {
    {&ObjectOf<NameListBox>, Left | Top | Right | Bottom, {}, false},
    {&ObjectOf<SurnameLabel>, Top | Right, {}, false},
    {&ObjectOf<SurnameBox>, Top | Right, {}, false},
    {&ObjectOf<MaleRadio>, Top | Right, {}, false},
    {&ObjectOf<FemaleRadio>, Top | Right, {}, false},
    {&ObjectOf<CountLabel>, Top | Right, {}, false},
    {&ObjectOf<CountBox>, Top | Right, {}, false},
    {&ObjectOf<ClearButton>, Top | Right, {}, false},
    {&ObjectOf<GenerateButton>, Top | Right, {}, false},
    {&ObjectOf<CopyButton>, Top | Right, {}, false},
    {&ObjectOf<ExitButton>, Top | Right, {}, false},
    {&ObjectOf<BrowserPanel>, Right | Bottom, {}, false},
};

HWND Main() { return AsWindow(MainWindow->Handle()); }

// How much larger than 300 x 405 the window is: the client area grows by as much as the frame.
SIZE Growth()
{
    RECT window{};
    GetWindowRect(Main(), &window);
    return {window.right - window.left - SmallestFormWidth, window.bottom - window.top - SmallestFormHeight};
}

RECT RectangleIn(HWND parent, HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT Follow(const RECT& r, unsigned anchors, SIZE growth)
{
    RECT placed = r;
    if (anchors & Right) {
        placed.right += growth.cx;
        if (!(anchors & Left)) placed.left += growth.cx;
    }
    if (anchors & Bottom) {
        placed.bottom += growth.cy;
        if (!(anchors & Top)) placed.top += growth.cy;
    }
    return placed;
}

void OnMainWindowResized()
{
    // A minimised window has no client area to lay out; it comes back at its old size.
    if (!IsIconic(Main())) ApplyFormLayout();
}

}  // namespace

void StartFormLayout()
{
    for (Placement& placement : placements) {
        HWND control = AsWindow(placement.object()->Handle());
        placement.recorded = control != nullptr;
        if (placement.recorded) placement.atSmallest = RectangleIn(Main(), control);
    }
    SetMinimumWindowSize(Main(), SmallestFormWidth, SmallestFormHeight);
    MainWindow->OnResized(&OnMainWindowResized);
    // A window that starts larger (its stored size) has its controls at their smallest places so far.
    OnMainWindowResized();
}

void ApplyFormLayout()
{
    const SIZE growth = Growth();
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    HDWP moves = BeginDeferWindowPos(static_cast<int>(std::size(placements)));
    for (const Placement& placement : placements) {
        if (!placement.recorded) continue;
        const RECT r = Follow(placement.atSmallest, placement.anchors, growth);
        HWND control = AsWindow(placement.object()->Handle());
        if (moves) moves = DeferWindowPos(moves, control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
    }
    if (moves && EndDeferWindowPos(moves)) return;
    // The system had no room for the moves together: each control moves on its own.
    for (const Placement& placement : placements) {
        if (!placement.recorded) continue;
        const RECT r = Follow(placement.atSmallest, placement.anchors, growth);
        SetWindowPos(AsWindow(placement.object()->Handle()), nullptr, r.left, r.top, r.right - r.left,
                     r.bottom - r.top, flags);
    }
}

void JoinFormLayout(const ControlObject& control)
{
    for (Placement& placement : placements) {
        if (placement.object() != &control) continue;
        placement.atSmallest = RectangleIn(Main(), AsWindow(control.handle));
        placement.recorded = true;
        const RECT r = Follow(placement.atSmallest, placement.anchors, Growth());
        SetWindowPos(AsWindow(control.handle), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
