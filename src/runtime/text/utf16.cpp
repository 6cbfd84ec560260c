// Surrogate pairs and code-point labels, once for every room that names a character.
#include "runtime/text/utf16.h"

#include <algorithm>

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
