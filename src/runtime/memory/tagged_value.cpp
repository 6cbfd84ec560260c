// Building TaggedValues of each kind and reading their payloads back.
#include "runtime/memory/tagged_value.h"

#include <bit>
#include <cstdint>

// The text kind carries its pointer in the low 32 bits.
static_assert(sizeof(const char*) == sizeof(uint32_t), "a 32-bit program");

namespace {

TaggedValue From64(uint64_t bits, uint32_t kind)
{
    return {static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32), kind};
}

uint64_t Bits64(const TaggedValue& value) { return (uint64_t{value.high} << 32) | value.low; }

}  // namespace

TaggedValue TaggedText(const char* text) { return {reinterpret_cast<uint32_t>(text), 0, KindText}; }
TaggedValue TaggedInteger(int32_t value) { return {static_cast<uint32_t>(value), 0, KindInteger}; }
TaggedValue TaggedByte(uint8_t value) { return {value, 0, KindByte}; }
TaggedValue TaggedShort(int16_t value) { return {static_cast<uint16_t>(value), 0, KindShort}; }
TaggedValue TaggedLong(int64_t value) { return From64(static_cast<uint64_t>(value), KindLong); }
TaggedValue TaggedFloat(float value) { return {std::bit_cast<uint32_t>(value), 0, KindFloat}; }
TaggedValue TaggedDouble(double value) { return From64(std::bit_cast<uint64_t>(value), KindDouble); }
TaggedValue TaggedLogical(int32_t value) { return {static_cast<uint32_t>(value), 0, KindLogical}; }
TaggedValue TaggedDateTime(double days) { return From64(std::bit_cast<uint64_t>(days), KindDateTime); }
TaggedValue TaggedOther32(uint32_t value) { return {value, 0, KindOther32}; }

const char* TaggedTextOf(const TaggedValue& value) { return reinterpret_cast<const char*>(value.low); }
int64_t TaggedLongOf(const TaggedValue& value) { return static_cast<int64_t>(Bits64(value)); }
float TaggedFloatOf(const TaggedValue& value) { return std::bit_cast<float>(value.low); }
double TaggedDoubleOf(const TaggedValue& value) { return std::bit_cast<double>(Bits64(value)); }
