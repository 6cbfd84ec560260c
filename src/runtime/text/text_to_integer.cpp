// TextToInteger: any value read as a 32-bit integer; texts after mapping full-width forms to half-width.
#include "runtime/text/text_to_integer.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "runtime/memory/conversions.h"
#include "runtime/text/gbk_wide.h"

namespace {

constexpr LCID ChinesePrc = 0x0804;

// Full-width digits, signs and the ideographic space become single bytes; the rest keeps its
// form, and a character whose half-width form has none in GBK becomes "?". Empty when the
// mapping fails.
std::string HalfWidth(const char* text, int length)
{
    const std::wstring wide = WideFromGbk(std::string_view(text, static_cast<size_t>(length)));
    if (wide.empty()) return {};
    const int units = static_cast<int>(wide.size());
    int size = LCMapStringW(ChinesePrc, LCMAP_HALFWIDTH, wide.data(), units, nullptr, 0);
    if (size <= 0) return {};
    std::wstring mapped(static_cast<size_t>(size), L'\0');
    size = LCMapStringW(ChinesePrc, LCMAP_HALFWIDTH, wide.data(), units, mapped.data(), size);
    if (size <= 0) return {};
    mapped.resize(static_cast<size_t>(size));
    return GbkFromWideWithQuestionMarks(mapped);
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// White space, an optional sign, decimal digits up to the first other byte; no digit gives 0.
// Beyond the 32-bit range the result stays at the nearest limit.
int32_t ParseDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : INT32_MAX;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude >= limit) {
            magnitude = limit;
            break;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

int32_t TextConversion(const char* text)
{
    if (!text || !*text) return 0;
    return ParseDecimal(HalfWidth(text, static_cast<int>(std::char_traits<char>::length(text))));
}

}  // namespace

int32_t TextToInteger(const TaggedValue& value)
{
    switch (value.kind) {
    case KindByte:
        return static_cast<uint8_t>(value.low);
    case KindShort:
        return static_cast<int16_t>(value.low);
    case KindInteger:
    case KindLogical:
    case KindOther32:
    case KindLong:
        return static_cast<int32_t>(value.low);
    case KindFloat:
        return TruncateToInteger(TaggedFloatOf(value));
    case KindDouble:
        return TruncateToInteger(TaggedDoubleOf(value));
    case KindText:
        return TextConversion(TaggedTextOf(value));
    default:
        return 0;
    }
}
