// Screen size from the system metrics.
#include "runtime/system/screen.h"

#include <windows.h>

int32_t ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int32_t ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }
