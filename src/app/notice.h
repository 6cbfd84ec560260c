// The tool's notice box.
#pragma once

#include <cstdint>

// Shows text in the tool's notice box: title "提示", the icon of style (MB_ICON...), one OK button.
void ShowNotice(const char* text, int32_t style);
