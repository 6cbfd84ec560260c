// FormatValueForMessage and TrimFraction: values of any kind as message-box text.
#include "runtime/text/format_value.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "runtime/text/date_time_text.h"

namespace {

// "%f" at whatever length the value needs (a double near its limit has over 300 digits).
std::string FixedPoint(double value)
{
    const int length = std::snprintf(nullptr, 0, "%f", value);
    if (length <= 0) return {};
    std::string text(length, '\0');
    std::snprintf(text.data(), text.size() + 1, "%f", value);
    TrimFraction(text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

MessageText MessageText::Borrowed(const char* text)
{
    MessageText result;
    result.borrowed_ = text;
    return result;
}

MessageText MessageText::Made(std::string text)
{
    MessageText result;
    result.text_ = std::move(text);
    result.made_ = true;
    return result;
}

MessageText FormatValueForMessage(const TaggedValue& value)
{
    if (value.kind & KindNotConvertedBit) return {};
    switch (value.kind) {
    case KindText:
        return MessageText::Borrowed(TaggedTextOf(value));
    case KindLogical:
        return MessageText::Made(value.low ? "真" : "假");
    case KindByte:
        return MessageText::Made(std::to_string(static_cast<uint8_t>(value.low)));
    case KindShort:
        return MessageText::Made(std::to_string(static_cast<int16_t>(value.low)));
    case KindInteger:
    case KindOther32:
        return MessageText::Made(std::to_string(static_cast<int32_t>(value.low)));
    case KindLong:
        return MessageText::Made(std::to_string(TaggedLongOf(value)));
    case KindFloat:
        return MessageText::Made(FixedPoint(TaggedFloatOf(value)));
    case KindDouble:
        return MessageText::Made(FixedPoint(TaggedDoubleOf(value)));
    case KindDateTime: {
        // A day count too large for a calendar date is shown as the number it is.
        std::string text = FormatDateTime(TaggedDoubleOf(value));
        return MessageText::Made(text.empty() ? FixedPoint(TaggedDoubleOf(value)) : std::move(text));
    }
    default:
        return {};
    }
}

void TrimFraction(char* text)
{
    if (!text || !std::strchr(text, '.')) return;
    char* end = text + std::strlen(text);
    while (end > text && end[-1] == '0') --end;
    if (end > text && end[-1] == '.') --end;
    *end = '\0';
}
