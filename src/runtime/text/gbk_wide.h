// The one conversion between the program's GBK texts and the UTF-16 that Windows' W calls take.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The GBK bytes as UTF-16, read with code page 936 whatever the system's code page is. Bytes that
// begin no GBK character (a lone lead byte, a lead byte before a byte that cannot follow it, 0xFF)
// each become U+FFFD and reading goes on with the next byte, so an ASCII byte after a broken lead
// byte is kept, and the text around a fault reads as it is.
std::wstring WideFromGbk(std::string_view gbk);

// The UTF-16 text as GBK; std::nullopt when a character has no GBK form (no best-fit stand-ins:
// "ő" is refused, not made "o") or the text is not valid UTF-16 (a lone surrogate).
// *firstUnmapped (if given) then gets the UTF-16 index of the first such character, or the text's
// length when the call failed with every character converting alone.
std::optional<std::string> GbkFromWide(std::wstring_view wide, size_t* firstUnmapped = nullptr);

// The UTF-16 text as GBK with one "?" for each character that has no GBK form (a surrogate pair
// is one character; a lone surrogate is one too), as Windows writes such a character for a
// program that reads GBK.
std::string GbkFromWideWithQuestionMarks(std::wstring_view wide);

// What a conversion by stretches does at a character without a GBK form: the text from the
// stretch's start up to keptEnd is kept, mark is written, and the conversion goes on at resumeAt
// (keptEnd <= the character's index < resumeAt).
struct PastUnmapped {
    size_t keptEnd;
    std::string_view mark;
    size_t resumeAt;
};
struct StretchRule {
    // Where a stretch that would end before text[at] (0 < at < text.size()) ends instead: there
    // or later, after a whole unit of the rule's (a character, a line).
    size_t (*stretchEnd)(std::wstring_view text, size_t at);
    // What is done at the character without a GBK form at text[unmapped], in the stretch that
    // starts at text[start].
    PastUnmapped (*pastUnmapped)(std::wstring_view text, size_t start, size_t unmapped);
};

// The UTF-16 text as GBK, converted a stretch at a time so that each character without a GBK
// form costs no more than its stretch, however long the text; the rule says what is done at each.
// A stretch whose conversion fails with no character at fault goes character by character.
std::string GbkFromWideInStretches(std::wstring_view wide, const StretchRule& rule);
