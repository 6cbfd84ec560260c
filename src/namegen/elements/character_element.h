// A character's element by its 康熙 radical, on the traditional form a given name takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "namegen/calendar/stem_branch.h"

struct CharacterElement {
    bool has = false;         // false: no element (its radical is not in the table, or no Hanzi)
    Element element = Metal;  // when has
    std::string radical;      // as the character writes it ("氵" for 浩); empty for no Hanzi
    std::string basis;        // for a reviewed override, what decides instead ("天干"); else empty
};

// gbkCharacter: one GBK character of a given name (the generation character too). Its
// traditional form as a given name takes it (发 發) is looked up: that form's 康熙 radical in the
// reviewed table, or a reviewed override. The radical shows as the typed character writes it
// when both forms share it (锋 钅), else as the traditional form does (云 雲 雨).
CharacterElement ElementOfCharacter(std::string_view gbkCharacter);

// ElementBit of the character's element, 0 for none: the same answer as ElementOfCharacter, from
// a table worked out once, for the batch. gbkChar points at two GBK bytes.
uint8_t ElementBitsOf(const char* gbkChar);
// The ElementBits of every character of a GBK text, together: what a given name or a table's
// entry (a book's pair) brings.
uint8_t ElementBitsOfText(std::string_view gbk);
