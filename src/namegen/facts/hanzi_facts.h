// What the Unihan data says of one Hanzi in GBK: its strokes, simplified and by 康熙, its level in
// the general standard table, whether GB 2312 holds it, and its English gloss.
#pragma once

#include <cstdint>
#include <string_view>

// The level of a character in the 2013 table of general standard characters (通用规范汉字表):
// 一级 the first 3500, 二级 the next 3000, 三级 the last 1605, else outside it.
enum class StandardLevel : uint8_t { Outside = 0, First = 1, Second = 2, Third = 3 };

// Each function takes gbkChar pointing at the two GBK bytes of one Hanzi. For anything else (an
// ASCII byte, a GBK character that is no Hanzi) it gives Outside, 0, false or an empty gloss, and
// reads the second byte only after a lead byte.
bool IsGbkHanzi(const char* gbkChar);
StandardLevel StandardLevelOf(const char* gbkChar);
bool InGb2312(const char* gbkChar);

// Unihan's kTotalStrokes as the character is written (its first, mainland value).
int32_t TotalStrokesOf(const char* gbkChar);

// The count naming practice gives, on the form given (pass the traditional form): the 康熙
// radical at its full form plus the other strokes, the numerals 一 to 十 by value, and the reviewed
// overrides.
int32_t KangxiStrokesOf(const char* gbkChar);

// Unihan's kDefinition, on one line; empty when Unihan has none.
std::string_view GlossOf(const char* gbkChar);
