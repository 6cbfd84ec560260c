// Window: the framework's top-level window, its window class "MyWindow" and its procedure.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "gui/core/control_object.h"
#include "gui/core/created_message.h"
#include "gui/core/optional.h"

enum ShowState : int32_t {
    ShowNormal = 0,
    ShowCentred = 1,
    ShowMinimised = 2,
    ShowMaximised = 3,
};

// The style Create uses when given none: overlapped, system menu, sizing frame, both boxes and
// a dialog frame (no WS_BORDER, so not WS_OVERLAPPEDWINDOW).
inline constexpr int32_t DefaultWindowStyle = 0x004F0000;

// Every argument of Window.Create may be omitted; write them by name, e.g.
//     window->Create({.caption = "...", .width = 300, .height = 405, .onCreated = OnCreated});
struct WindowCreateArguments {
    Optional<int32_t> parent = {};       // 0; a negative value names window -parent and subclasses it
    Optional<const char*> caption = {};  // "我的窗口"
    Optional<int32_t> left = {};         // centred on the desktop
    Optional<int32_t> top = {};          // centred on the desktop
    Optional<int32_t> width = {};        // 380
    Optional<int32_t> height = {};       // 250
    Optional<int32_t> menu = {};         // 0
    Optional<int32_t> style = {};        // the window's defaultStyle
    Optional<int32_t> show = {};         // 1; exactly 1 shows the window
    Optional<Handler> onCreated = {};    // run inside Create, after the window is registered and shown
};

struct Window;

struct WindowOperations {
    CommonOperations common;                                                // 0 to 22
    int32_t (*Create)(Window& window, const WindowCreateArguments& arguments);  // 23
    int32_t (*Topmost)(Window& window, Optional<bool> value);               // 24
    void (*SetShowState)(Window& window, Optional<int32_t> state);          // 25
    void (*OnResized)(Window& window, Handler handler);                     // 26
    void (*OnDestroyed)(Window& window, Handler handler);                   // 27
};
static_assert(OperationPosition(offsetof(WindowOperations, Create)) == 23);
static_assert(OperationPosition(offsetof(WindowOperations, Topmost)) == 24);
static_assert(OperationPosition(offsetof(WindowOperations, SetShowState)) == 25);
static_assert(OperationPosition(offsetof(WindowOperations, OnResized)) == 26);
static_assert(OperationPosition(offsetof(WindowOperations, OnDestroyed)) == 27);

struct Window : ControlOf<Window, WindowOperations> {
    int32_t shown;         // 1 once Create has shown the window
    int32_t topmost;       // outcome of the last Topmost set
    int32_t defaultStyle;  // DefaultWindowStyle from construction on
    int32_t assignedId;    // registry number, taken once the window exists

    // A new object block: no window yet, shown 0, topmost 0, defaultStyle set.
    static Window* Construct();

    // The new window's handle, or 0 when none was created. The first Window created becomes
    // the main window: its destruction posts the quit message. An exception thrown by the
    // onCreated handler leaves Create once the window is complete.
    int32_t Create(const WindowCreateArguments& arguments = {}) { return Operations().Create(*this, arguments); }
    // Without a value: the outcome of the last set. True makes the window topmost, false
    // removes that state; 1 on success.
    int32_t Topmost(Optional<bool> value = {}) { return Operations().Topmost(*this, value); }
    // A ShowState; any other value acts as ShowNormal, an omitted one does nothing.
    void SetShowState(Optional<int32_t> state) { Operations().SetShowState(*this, state); }
    void OnResized(Handler handler) { Operations().OnResized(*this, handler); }
    void OnDestroyed(Handler handler) { Operations().OnDestroyed(*this, handler); }
};
static_assert(sizeof(Window) == sizeof(ControlObject) + 4 * 4);

// Registers the class of Window under name ("MyWindow" when omitted or empty) and records the
// name in RegisteredClassName. Returns 1.
int32_t RegisterWindowClass(Optional<const char*> name = {});

// The procedure of the class "MyWindow": RouteMessage, then DefWindowProcW when it asks.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The right and bottom edges of the desktop window's rectangle.
int32_t DesktopWidth();
int32_t DesktopHeight();
