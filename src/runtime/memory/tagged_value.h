// TaggedValue: how runtime commands receive an argument of any kind (payload plus kind code).
#pragma once

#include <cstdint>

enum ValueKind : uint32_t {
    KindOmitted = 0,
    KindByte = 0x80000101,
    KindShort = 0x80000201,
    KindInteger = 0x80000301,
    KindLong = 0x80000401,
    KindFloat = 0x80000501,
    KindDouble = 0x80000601,
    KindLogical = 0x80000002,
    KindDateTime = 0x80000003,
    KindText = 0x80000004,
    KindOther32 = 0x80000006,
};

// A kind with this bit set is converted by nothing.
constexpr uint32_t KindNotConvertedBit = 0x20000000;

struct TaggedValue {
    uint32_t low = 0;
    uint32_t high = 0;
    uint32_t kind = KindOmitted;

    bool given() const { return kind != KindOmitted; }
};

// One constructor per kind; the payload is laid out as the kind's table says (a pointer in the
// low 32 bits for a text, both halves for the 64-bit kinds).
TaggedValue TaggedText(const char* text);
TaggedValue TaggedInteger(int32_t value);
TaggedValue TaggedByte(uint8_t value);
TaggedValue TaggedShort(int16_t value);
TaggedValue TaggedLong(int64_t value);
TaggedValue TaggedFloat(float value);
TaggedValue TaggedDouble(double value);
TaggedValue TaggedLogical(int32_t value);
TaggedValue TaggedDateTime(double days);
TaggedValue TaggedOther32(uint32_t value);

// The payload read back as the kind that put it there.
const char* TaggedTextOf(const TaggedValue& value);
int64_t TaggedLongOf(const TaggedValue& value);
float TaggedFloatOf(const TaggedValue& value);
double TaggedDoubleOf(const TaggedValue& value);
