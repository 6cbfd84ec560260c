// The tool's notice box.
#pragma once

#include <cstdint>
#include <string>

// Shows text in the tool's notice box: title "提示", the icon of style (MB_ICON...), one OK button.
void ShowNotice(const char* text, int32_t style);
// The same for a text that holds characters the program was given in UTF-16.
void ShowWideNotice(const std::wstring& text, int32_t style);
