// SetControlFont: gives a control a font object of its own.
#pragma once

#include <cstdint>

#include "gui/optional.h"

// The face every control gets from Create, at height 12: "宋体".
extern const char* const ControlFontFace;
inline constexpr int32_t ControlFontHeight = 12;

// Replaces window's font by a new GB2312 font of face and height (a cell height; 20 when
// omitted), made by its Unicode face name so that it has Chinese glyphs whatever the system's
// code page; on a system without that face, the system's message font at that height. Deletes
// the font the window had.
void SetControlFont(int32_t window, const char* face, Optional<int32_t> height = {});
