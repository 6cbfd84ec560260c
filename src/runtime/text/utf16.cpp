// Surrogate pairs and code-point labels, once for every room that names a character.
#include "runtime/text/utf16.h"

#include <algorithm>

CodePointUnits CodePointAt(std::wstring_view text, size_t index)
{
    if (index >= text.size()) return {0, 0};
    const char32_t unit = text[index];
    if (IsHighSurrogate(unit) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]))
        return {0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[index + 1]) - 0xDC00), 2};
    return {unit, 1};
}

std::wstring_view CharacterAt(std::wstring_view text, size_t index)
{
    return text.substr(std::min(index, text.size()), CodePointAt(text, index).units);
}

std::string CodePointLabelGbk(char32_t codePoint)
{
    std::string digits;
    for (char32_t rest = codePoint; rest != 0 || digits.size() < 4; rest >>= 4)
        digits.insert(digits.begin(), "0123456789ABCDEF"[rest & 0xF]);
    return "U+" + digits;
}

std::wstring CodePointLabel(char32_t codePoint)
{
    const std::string label = CodePointLabelGbk(codePoint);
    return std::wstring(label.begin(), label.end());
}
