// The private message Window.Create sends to its new window, which runs the `created` handler.
#pragma once

#include <windows.h>

// Below WM_USER on purpose, and not formed from it.
inline constexpr UINT CreatedMessage = 1001;
