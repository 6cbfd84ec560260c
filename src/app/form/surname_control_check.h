// The characters a typed surname may not hold because they would break a name's line: tabs, line
// breaks and the other control characters, which another program or a paste can put in the box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The first such character's index in text, if there is one. Blanks are not among them.
std::optional<size_t> FirstControlCharacter(std::wstring_view text);

// "姓氏里有制表符（U+0009），请删去它再生成。": the character by its name, and its code.
std::wstring ControlCharacterNotice(wchar_t character);
