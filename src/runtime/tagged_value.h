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

TaggedValue TaggedText(const char* text);
TaggedValue TaggedInteger(int32_t value);
