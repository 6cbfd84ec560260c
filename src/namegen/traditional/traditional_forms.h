// Traditional forms of names and of verses. Every text is GBK, in and out; what is not a GBK
// Hanzi (ASCII, a broken byte) is copied as it is.
#pragma once

#include <string>
#include <string_view>

// A surname in traditional characters: the reviewed form when the surname has one (范 stays 范,
// not 範), else the general conversion, phrases included (万俟 stays 万俟, 澹台 becomes 澹臺).
std::string TraditionalSurname(std::string_view surname);

// A given name in traditional characters, character by character: the reviewed name form where
// the general one is wrong for a name (里 stays 里 as in 万里), else the general form (发 發).
std::string TraditionalGivenName(std::string_view given);

// A given name as its simplified characters, character by character: the character whose given-
// name form (TraditionalGivenName) a traditional character is, the commoner one where two share
// it (鍾 is 钟's); a character of GB 2312 (著, 於) and any other character as it is. Reading a name, a traditional form reads as
// the character it was made from.
std::string SimplifiedGivenName(std::string_view given);
// Whether SimplifiedGivenName would change the text.
bool HasSimplifiedGivenForm(std::string_view given);

// Any text in traditional characters by the general conversion: at each place the longest phrase
// that starts there (头发 頭髮, 发展 發展), else the character's own form.
std::string TraditionalVerse(std::string_view text);
// The same, except for what kept (GBK entries, separated by commas) holds: a character that no
// phrase holds stays as it is, since the general form is wrong for the text's usage (余 "I" in the
// 楚辞, where the phrase 有余 still becomes 有餘); a word of two or more characters stays as it is
// wherever it stands, before any phrase (疏松, sparse pines, not the phrase 疏鬆 loose).
std::string TraditionalVerse(std::string_view text, std::string_view kept);
