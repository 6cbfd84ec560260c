// The five elements' bars of the birth dialog: each element's colour and one bar drawn for its
// count, in an owner-drawn static control.
#pragma once

#include <windows.h>

#include "namegen/calendar/birth_chart.h"

// The most characters one element can have in a chart: the bars' full width.
inline constexpr int MostElementCount = 8;

// The colours of the elements as the tradition gives them, made to read on the dialog's face:
// 金 gold, 木 green, 水 blue (the tradition's black, which would read as a frame), 火 red,
// 土 earth brown.
COLORREF ElementColour(Element element);

// Fills item's rectangle: count out of MostElementCount of its width from the left in the
// element's colour, the rest in the dialog's face, within a frame of the shadow colour.
void DrawElementBar(const DRAWITEMSTRUCT& item, Element element, int count);
