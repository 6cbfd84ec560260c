// WebBrowserBox: a child window of the control host "AtlAxWin" from atl.dll, showing a web page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/core/control_object.h"
#include "gui/core/optional.h"

// The page Create shows when given none: an empty page that needs no network.
extern const char* const DefaultPageAddress;

struct WebBrowserBox;

struct WebBrowserBoxOperations {
    CommonOperations common;  // 0 to 22
    int32_t (*Create)(WebBrowserBox& box, int32_t parent, Optional<const char*> pageAddress,
                      Optional<int32_t> left, Optional<int32_t> top, Optional<int32_t> width,
                      Optional<int32_t> height, Optional<int32_t> style, Optional<bool> borderless);  // 23
};
static_assert(OperationPosition(offsetof(WebBrowserBoxOperations, Create)) == 23);
static_assert(sizeof(WebBrowserBoxOperations) == 24 * OperationSlot);

struct WebBrowserBox : ControlOf<WebBrowserBox, WebBrowserBoxOperations> {
    int32_t atlModule;       // atl.dll once the first Create loaded it, else 0
    int32_t atlInitAddress;  // its AtlAxWinInit, 0 when not found or not yet looked for
    int32_t defaultStyle;    // child, visible, both scroll bars
    int32_t assignedId;      // the control id taken at the start of Create

    // A new object block, with no library loaded yet: the first Create loads atl.dll from the
    // system folder and runs its AtlAxWinInit, which makes the window class "AtlAxWin" available
    // (a missing library or export is passed over silently), so that a program can show its
    // window before it pays for the browser. Destroy frees the library only when the box's host
    // window is gone.
    static WebBrowserBox* Construct();

    // Defaults: DefaultPageAddress, (10, 30), the parent's outer size less 30 × 90,
    // defaultStyle, borderless (false adds a sunken client edge). The handle, or 0 when the
    // host window could not be made (for one, without atl.dll); a failure consumes no id.
    int32_t Create(int32_t parent, Optional<const char*> pageAddress = {}, Optional<int32_t> left = {},
                   Optional<int32_t> top = {}, Optional<int32_t> width = {}, Optional<int32_t> height = {},
                   Optional<int32_t> style = {}, Optional<bool> borderless = {})
    {
        return Operations().Create(*this, parent, pageAddress, left, top, width, height, style, borderless);
    }
    // Create with the defaults' style and border, for an address Windows gave in UTF-16 (one made
    // from a file's path, which may hold characters that have no GBK form).
    int32_t CreateShowing(int32_t parent, const std::wstring& pageAddress, int32_t left, int32_t top, int32_t width,
                          int32_t height);
};
static_assert(sizeof(WebBrowserBox) == sizeof(ControlObject) + 4 * 4);
