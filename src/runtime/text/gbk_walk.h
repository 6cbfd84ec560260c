// Walking GBK text by characters: a lead byte and the trail byte after it are one character.
#pragma once

#include <cstddef>

// Code page 936's lead bytes, as IsDBCSLeadByteEx(936, byte) gives them.
inline bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
// The bytes that can follow a lead byte in a double-byte character; they include '@', '\' and '|'.
inline bool IsGbkTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// The bytes of the character at text[at] in a text of length bytes: 2 for a lead byte with a
// trail byte after it; 1 for any other byte, a lone lead byte at the end or before a byte that
// cannot trail it included (such a byte is not part of the character).
inline size_t GbkCharacterLength(const char* text, size_t at, size_t length)
{
    return IsGbkLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < length &&
                   IsGbkTrailByte(static_cast<unsigned char>(text[at + 1]))
               ? 2
               : 1;
}

// Where the character after the one at text[at] starts.
inline size_t NextGbkCharacter(const char* text, size_t at, size_t length)
{
    return at + GbkCharacterLength(text, at, length);
}

// The number of characters in a text of length bytes, as the walk counts them.
inline size_t CountGbkCharacters(const char* text, size_t length)
{
    size_t count = 0;
    for (size_t at = 0; at < length; at = NextGbkCharacter(text, at, length)) ++count;
    return count;
}
