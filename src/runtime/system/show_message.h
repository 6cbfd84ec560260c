// Message boxes whose content may be a value of any kind.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/memory/tagged_value.h"

// Shows content in a box without owner; returns the pressed button's id minus one (-1 when the
// box cannot be shown). An omitted style is 0, an omitted title "信息".
int32_t ShowMessage(const TaggedValue& content, int32_t style = 0, bool styleGiven = false,
                    const char* title = nullptr, bool titleGiven = false);

// The same box for a text that holds characters the program was given in UTF-16 and that may
// have no GBK form; the title is GBK.
int32_t ShowWideMessage(const std::wstring& text, int32_t style, const char* title);
