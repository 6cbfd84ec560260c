// The windows' minimum sizes.
#include "gui/window/minimum_window_size.h"

#include <vector>

namespace {

struct Minimum {
    HWND window;
    POINT size;
};

std::vector<Minimum> minimums;

}  // namespace

void SetMinimumWindowSize(HWND window, int32_t width, int32_t height)
{
    std::erase_if(minimums, [window](const Minimum& minimum) { return minimum.window == window; });
    minimums.push_back({window, {width, height}});
}

bool AnswerMinimumSize(HWND window, UINT message, LPARAM lParam)
{
    if (message != WM_GETMINMAXINFO || lParam == 0) return false;
    for (const Minimum& minimum : minimums) {
        if (minimum.window != window) continue;
        // The other fields keep the system's defaults, which the system filled in before sending.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = minimum.size;
        return true;
    }
    return false;
}

void ForgetMinimumWindowSizes() { minimums.clear(); }
