// The line in the main window's title that says what a keep did: no box to dismiss, and gone by
// itself after a while.
#pragma once

#include <string>

// The title becomes the window's own title, a dash and line (GBK); the window's own title comes
// back after KeepLineMilliseconds, unless something else has changed the title meanwhile.
void ShowKeepLine(const std::string& line);
inline constexpr unsigned KeepLineMilliseconds = 8000;
