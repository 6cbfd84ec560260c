// TextToInteger: any value read as a 32-bit integer; texts after mapping full-width forms to half-width.
#include "runtime/text_to_integer.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "runtime/conversions.h"

namespace {

constexpr LCID ChinesePrc = 0x0804;

// Full-width digits, signs and the ideographic space become single bytes; the rest keeps its
// form. Empty when the mapping fails.
std::string HalfWidth(const char* text, int length)
{
    // Asking for the size first: a character without a GBK half-width form becomes "?", so the
    // result need not be shorter than the source.
    int size = LCMapStringA(ChinesePrc, LCMAP_HALFWIDTH, text, length, nullptr, 0);
    if (size <= 0) return {};
    std::string mapped(size, '\0');
    size = LCMapStringA(ChinesePrc, LCMAP_HALFWIDTH, text, length, mapped.data(), size);
    if (size <= 0) return {};
    mapped.resize(size);
    return mapped;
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
