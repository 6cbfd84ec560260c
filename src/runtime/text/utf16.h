// UTF-16 as Windows holds it: surrogates, the code point at an index and its "U+XXXX" label.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// A code point and the UTF-16 units it takes in the text.
struct CodePointUnits {
    char32_t codePoint;
    size_t units;
};

// The code point that starts at text[index]: a surrogate pair's, in 2 units; any other unit, a lone
// surrogate included, stands for itself in 1. {0, 0} at or past the text's end. Inline: the
// saved files' formats call it for every character of the list.
inline CodePointUnits CodePointAt(std::wstring_view text, size_t index)
{
    if (index >= text.size()) return {0, 0};
    const char32_t unit = text[index];
    if (IsHighSurrogate(unit) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]))
        return {0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[index + 1]) - 0xDC00), 2};
    return {unit, 1};
}

// The character (one or two units) that starts at text[index]; empty at or past the text's end.
std::wstring_view CharacterAt(std::wstring_view text, size_t index);

// "U+0009", "U+4E2D", "U+20000": upper-case hex digits, at least four, as a reader looks a
// character up. CodePointLabelGbk gives the same ASCII for the program's GBK texts.
std::wstring CodePointLabel(char32_t codePoint);
std::string CodePointLabelGbk(char32_t codePoint);
