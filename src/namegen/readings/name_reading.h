// Spelling the reading of a name in Hanyu Pinyin, from the Hanzi readings and the surname table.
#pragma once

#include <cstdint>
#include <string>

// Whether a GBK spelling opens with a, o or e, tone-marked or not: inside a word such a syllable
// takes an apostrophe before it (伟安 wěi'ān).
bool OpensWithAoe(const char* spelling, uint32_t length);

// Appends the reading of GBK text as one word: each Hanzi its most common reading, an
// apostrophe before a syllable opening with a, o or e that follows something; a Hanzi without
// a reading as "?", every other character (a Latin letter, a full-width sign) as it is.
void AppendWordReading(std::string& word, const char* text, uint32_t length);

// The same, each Hanzi read as it is in a given name (兴 xīng, 子 zǐ) where that differs.
void AppendGivenNameReading(std::string& word, const char* text, uint32_t length);

// The reading of a surname as one word: its reading as a surname when it is a built-in surname
// or a known one the user may type (区 ōu, 单于 chányú), else character by character.
std::string SurnameWord(const char* surname, uint32_t length);
