// The text that a message box shows for a value of any kind.
#pragma once

#include <string>

#include "runtime/memory/tagged_value.h"

// Either the caller's own text (a value of the text kind, not copied) or a text made for the
// value; get() is null when the value has no text.
class MessageText {
public:
    MessageText() = default;
    static MessageText Borrowed(const char* text);
    static MessageText Made(std::string text);

    const char* get() const { return made_ ? text_.c_str() : borrowed_; }

private:
    const char* borrowed_ = nullptr;
    std::string text_;
    bool made_ = false;
};

// Numbers in decimal (floating-point ones in fixed point without trailing zeros, in full at any
// magnitude), logical values as "真" / "假", date-times by FormatDateTime. Omitted values, unknown
// kinds and kinds with KindNotConvertedBit have no text.
MessageText FormatValueForMessage(const TaggedValue& value);

// Drops the trailing zeros of the fraction of a fixed-point number text, then a bare decimal
// point: "12.500000" -> "12.5", "100.000000" -> "100". A text without a decimal point (or null)
// is left as it is.
void TrimFraction(char* text);
