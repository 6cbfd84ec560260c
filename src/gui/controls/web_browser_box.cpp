// WebBrowserBox: construction with atl.dll, Create and Destroy.
#include "gui/controls/web_browser_box.h"

#include <windows.h>

#include <cstdlib>

#include "gui/core/call_code_address.h"
#include "gui/core/child_control.h"
#include "gui/core/control_registry.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"
#include "gui/window/window_outer_size.h"
#include "runtime/memory/array.h"
#include "runtime/system/system_library.h"

const char* const DefaultPageAddress = "about:blank";

namespace {

constexpr int32_t BrowserStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;

// The fields go; atl.dll stays (see LoadHost). The module field keeps its value: a
// copy made earlier still names the module.
void DestroyBrowser(ControlObject& object) { CommonDestroy(object); }

// Loads atl.dll and runs its AtlAxWinInit, which makes the window class "AtlAxWin" available;
// once, at the first Create. A missing library or export is passed over silently.
void LoadHost(WebBrowserBox& box)
{
    if (box.atlModule) return;
    // From the system folder only: an atl.dll left beside the program must never run in it.
    // Never freed: AtlAxWinInit registers the window class "AtlAxWin" with the library's window
    // procedure, which stays registered after every host window is gone, and while a host
    // window lives its procedure and the control objects behind it are the library's code (the
    // exit button and the fatal path tear down with every window still there). The process's
    // end unloads it.
    box.atlModule = HandleValue(LoadSystemLibrary("atl.dll"));
    if (!box.atlModule) return;
    box.atlInitAddress =
        static_cast<int32_t>(reinterpret_cast<intptr_t>(GetProcAddress(AsInstance(box.atlModule), "AtlAxWinInit")));
    if (box.atlInitAddress) {
        OwnedArray noArguments(CreateEmptyArray(), ElementOwnership::Inline);
        CallCodeAddress(box.atlInitAddress, noArguments.get());  // its answer says nothing we act on
    }
}

int32_t CreateBrowserShowing(WebBrowserBox& box, int32_t parent, const std::wstring& address, Optional<int32_t> left,
                             Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height,
                             Optional<int32_t> style, Optional<bool> borderless)
{
    LoadHost(box);
    box.assignedId = NextControlId();  // taken before the window exists; it stands even on failure
    int32_t parentHandle = std::abs(parent);
    ChildControlRequest request{
        .parent = parent,
        .extendedStyle = borderless.Or(true) ? 0 : WS_EX_CLIENTEDGE,
        .windowClass = "AtlAxWin",
        .caption = nullptr,
        .left = left.Or(10),
        .top = top.Or(30),
        .width = width.given ? width.value : WindowOuterWidth(parentHandle) - 30,
        .height = height.given ? height.value : WindowOuterHeight(parentHandle) - 90,
        .style = style.Or(box.defaultStyle),
        .positiveHandleOnly = true,
        .wideCaption = &address,
    };
    return CreateChildControl(box, box.assignedId, request);
}

int32_t CreateBrowser(WebBrowserBox& box, int32_t parent, Optional<const char*> pageAddress, Optional<int32_t> left,
                      Optional<int32_t> top, Optional<int32_t> width, Optional<int32_t> height,
                      Optional<int32_t> style, Optional<bool> borderless)
{
    return CreateBrowserShowing(box, parent, WideText(pageAddress.Or(DefaultPageAddress)), left, top, width, height,
                                style, borderless);
}

constexpr WebBrowserBoxOperations browserOperations{
    MakeCommonOperations(&DestroyBrowser, &CopyObject<WebBrowserBox>),
    &CreateBrowser,
};

}  // namespace

int32_t WebBrowserBox::CreateShowing(int32_t parent, const std::wstring& pageAddress, int32_t left, int32_t top,
                                     int32_t width, int32_t height)
{
    return CreateBrowserShowing(*this, parent, pageAddress, left, top, width, height, {}, {});
}

WebBrowserBox* WebBrowserBox::Construct()
{
    auto box = AllocateObject<WebBrowserBox>(browserOperations.common);
    box->defaultStyle = BrowserStyle;
    return box;
}
