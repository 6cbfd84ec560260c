// TextValue: an owned, NUL-terminated GBK byte string in a runtime block; null is the empty text.
#pragma once

#include <cstdint>
#include <initializer_list>

using TextValue = char*;

// The code page every text of the program is in (GBK).
inline constexpr unsigned GbkCodePage = 936;

// Byte length; 0 for null.
int32_t TextLength(const char* text);

// -1, 0 or +1, bytes compared unsigned; null equals the empty text.
int32_t CompareTexts(const char* a, const char* b);

// A new text holding the given texts one after the other (null counts as empty). Never null: a
// total of 4 GiB or more ends the program by the out-of-memory box, as an exhausted heap does.
TextValue ConcatTexts(std::initializer_list<const char*> texts);
TextValue ConcatTexts(int32_t count, const char* const* texts);

// A new copy of text; null copies to null.
TextValue CopyText(const char* text);

// A new text holding count bytes from source, then a NUL.
TextValue CopyBytes(const char* source, int32_t count);

// A new copy of the NUL-terminated bytes at address; null for address 0 or an empty string.
TextValue TextFromAddress(uintptr_t address);
