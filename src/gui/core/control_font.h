// The program's font: made for a control of its own, or for a caller that owns it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "gui/core/optional.h"

// The face every control gets from Create, at height 12: "宋体".
extern const char* const ControlFontFace;
inline constexpr int32_t ControlFontHeight = 12;

// A new GB2312 font of face and cell height, made by its Unicode face name so that it has
// Chinese glyphs whatever the system's code page; on a system without that face, the system's
// message font at that height. The caller owns it.
HFONT CreateControlFont(const char* face, int32_t height);

// Replaces window's font by a new CreateControlFont of face and height (20 when omitted), and
// deletes the font the window had.
void SetControlFont(int32_t window, const char* face, Optional<int32_t> height = {});
