// A surname's control characters, and the notice that names one.
#include "app/form/surname_control_check.h"

#include "runtime/text/utf16.h"

namespace {

// C0 (with DEL), C1, and the Unicode line and paragraph separators: every one ends a line or
// moves the text in a list or a CSV file. A blank (U+0020, U+3000) only widens it.
bool IsControl(wchar_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}

// A control character has no glyph to show in quotes: the notice names it in words.
const wchar_t* ControlName(wchar_t unit)
{
    switch (unit) {
    case L'\t': return L"制表符";
    case L'\r': return L"回车符";
    case L'\n': return L"换行符";
    case 0x2028: return L"行分隔符";
    case 0x2029: return L"段分隔符";
    default: return L"控制字符";
    }
}

}  // namespace

std::optional<size_t> FirstControlCharacter(std::wstring_view text)
{
    for (size_t at = 0; at < text.size(); ++at)
        if (IsControl(text[at])) return at;
    return std::nullopt;
}

std::wstring ControlCharacterNotice(wchar_t character)
{
    return std::wstring(L"姓氏里有") + ControlName(character) + L"（" + CodePointLabel(character) +
           L"），请删去它再生成。";
}
