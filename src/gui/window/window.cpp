// Window: creation, the window class "MyWindow", its procedure and the window's own operations.
#include "gui/window/window.h"

#include <cstdlib>

#include "gui/core/control_registry.h"
#include "gui/window/deferred_call.h"
#include "gui/window/dialog_keys.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "gui/core/message_routing.h"
#include "gui/window/minimum_window_size.h"
#include "gui/window/responsive_work.h"
#include "gui/window/session_end.h"
#include "gui/core/subclassing.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"
#include "runtime/memory/conversions.h"
#include "runtime/text/owned_text.h"

namespace {

constexpr const char* DefaultClassName = "MyWindow";
constexpr const char* DefaultCaption = "我的窗口";
constexpr int32_t DefaultWidth = 380;
constexpr int32_t DefaultHeight = 250;
constexpr int IconResource = 129;

HWND WindowOf(const Window& window) { return AsWindow(window.handle); }

// Where a window of this size stands centred on the desktop, truncated toward zero.
int32_t CentredLeft(int32_t width) { return TruncateToInteger((DesktopWidth() - width) / 2.0); }
int32_t CentredTop(int32_t height) { return TruncateToInteger((DesktopHeight() - height) / 2.0); }

void WindowDestroy(ControlObject& object)
{
    auto& window = static_cast<Window&>(object);
    window.shown = 0;
    window.topmost = 0;
    CommonDestroy(window);
}

int32_t WindowCreate(Window& window, const WindowCreateArguments& arguments)
{
    int32_t parent = arguments.parent.Or(0);
    const bool subclassParent = parent < 0;
    parent = std::abs(parent);

    if (TextLength(RegisteredClassName) == 0) RegisterWindowClass(DefaultClassName);

    OwnedText caption(CopyText(arguments.caption.given ? arguments.caption.value : DefaultCaption));
    const int32_t width = arguments.width.Or(DefaultWidth);
    const int32_t height = arguments.height.Or(DefaultHeight);
    const int32_t left = arguments.left.given ? arguments.left.value : CentredLeft(width);
    const int32_t top = arguments.top.given ? arguments.top.value : CentredTop(height);
    const int32_t style = arguments.style.Or(window.defaultStyle);
    const int32_t show = arguments.show.Or(1);

    HWND created = CreateWindowWithText(0, RegisteredClassName, caption.c_str(), static_cast<DWORD>(style), left, top,
                                        width, height, AsWindow(parent),
                                        reinterpret_cast<HMENU>(static_cast<intptr_t>(arguments.menu.Or(0))),
                                        AsInstance(ModuleInstance));
    if (!created) return 0;
    const int32_t handle = HandleValue(created);

    window.assignedId = NextControlId();
    RegisterEntry(window.assignedId, handle, false);
    if (arguments.onCreated.given) {
        AttachHandler(window.assignedId, &RegistryEntry::created, arguments.onCreated.value);
    }
    const bool willBeVisible = show == 1 || (style & WS_VISIBLE) != 0;
    window.SetCommonFields(left, top, width, height, willBeVisible ? 1 : 0, handle, window.assignedId);

    if (MainWindowHandle == 0) MainWindowHandle = handle;

    if (show == 1) {
        ShowWindow(created, SW_SHOW);
        UpdateWindow(created);
        window.shown = 1;
    }
    // Runs the created handler now, with the fields filled and the window shown.
    SendMessageW(created, CreatedMessage, 0, 0);

    if (subclassParent) SubclassWindow(parent);
    // What the created handler threw was kept by the window procedure; it leaves Create now.
    RethrowPendingException();
    return handle;
}

int32_t WindowTopmost(Window& window, Optional<bool> value)
{
    if (!value.given) return window.topmost;
    HWND insertAfter = value.value ? HWND_TOPMOST : HWND_NOTOPMOST;
    const int32_t left = window.Left();
    const int32_t top = window.Top();
    const int32_t width = window.Width();
    const int32_t height = window.Height();
    const bool succeeded = SetWindowPos(WindowOf(window), insertAfter, left, top, width, height, SWP_NOSIZE) > 0;
    // The field says whether the window is topmost as the last successful set left it.
    window.topmost = succeeded && value.value ? 1 : 0;
    return succeeded ? 1 : 0;
}

void WindowSetShowState(Window& window, Optional<int32_t> state)
{
    if (!state.given) return;
    switch (state.value) {
    case ShowCentred: {
        const int32_t width = window.Width();
        const int32_t height = window.Height();
        MoveWindow(WindowOf(window), CentredLeft(width), CentredTop(height), width, height, TRUE);
        return;
    }
    case ShowMinimised:
        ShowWindow(WindowOf(window), SW_MINIMIZE);
        break;
    case ShowMaximised:
        ShowWindow(WindowOf(window), SW_MAXIMIZE);
        break;
    default:
        ShowWindow(WindowOf(window), SW_SHOWNORMAL);
        break;
    }
    UpdateWindow(WindowOf(window));
}

void WindowOnResized(Window& window, Handler handler)
{
    AttachHandler(window.assignedId, &RegistryEntry::resized, handler);
}

void WindowOnDestroyed(Window& window, Handler handler)
{
    AttachHandler(window.assignedId, &RegistryEntry::destroyed, handler);
}

constexpr WindowOperations WindowTable = {
    MakeCommonOperations(&WindowDestroy, &CopyObject<Window>),  // 0 to 22
    &WindowCreate,                                             // 23
    &WindowTopmost,                                            // 24
    &WindowSetShowState,                                       // 25
    &WindowOnResized,                                          // 26
    &WindowOnDestroyed,                                        // 27
};

}  // namespace

Window* Window::Construct()
{
    Window* window = AllocateObject<Window>(WindowTable.common);
    window->shown = 0;
    window->topmost = 0;
    window->defaultStyle = DefaultWindowStyle;
    return window;
}

int32_t RegisterWindowClass(Optional<const char*> name)
{
    const char* className = name.given && TextLength(name.value) > 0 ? name.value : DefaultClassName;
    HINSTANCE instance = AsInstance(ModuleInstance);

    const std::wstring wideName = WideText(className);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = &WindowProcedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IconResource));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_BTNFACE + 1));
    windowClass.lpszMenuName = L"";
    windowClass.lpszClassName = wideName.c_str();
    windowClass.hIconSm = nullptr;
    // Not examined: a failed registration shows as a failing CreateWindowExW.
    RegisterClassExW(&windowClass);

    TextValue previous = RegisteredClassName;
    RegisteredClassName = CopyText(className);
    ReleaseBlock(previous);
    return 1;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        NoteSessionEnd(window, message, wParam);
        if (LRESULT answer = 0; AnswerDuringWork(window, message, wParam, answer) ||
                                AnswerDialogQuery(window, message, wParam, answer) ||
                                AnswerDeferredCall(message, lParam, answer))
            return answer;
        if (AnswerMinimumSize(window, message, lParam)) return 0;
        if (RouteMessage(window, message, wParam, lParam) == 0) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    } catch (...) {
        KeepPendingException(std::current_exception());
        return 0;
    }
}

int32_t DesktopWidth()
{
    RECT rectangle{};
    GetWindowRect(GetDesktopWindow(), &rectangle);
    return rectangle.right;
}

int32_t DesktopHeight()
{
    RECT rectangle{};
    GetWindowRect(GetDesktopWindow(), &rectangle);
    return rectangle.bottom;
}
