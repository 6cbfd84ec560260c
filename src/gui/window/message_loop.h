// The message loop.
#pragma once

#include <cstdint>

// Gets and dispatches messages until the quit message, the main window's shortcuts through
// RunControlShortcut and its navigation keys through HandleDialogKeys, rethrowing after each dispatch what a handler threw; then clears
// MainWindowHandle and ModuleInstance. The quit message's wParam.
int32_t RunMessageLoop();
