// TextToInteger over every kind, and texts with full-width forms, signs and out-of-range digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/memory/tagged_value.h"
#include "runtime/text/text_to_integer.h"
#include "support/gbk.h"

namespace {

TEST(TextToInteger, Texts)
{
    struct Case {
        const char8_t* text;
        int32_t expected;
    };
    static const Case cases[] = {
        {u8"20", 20},
        {u8"２０", 20},
        {u8"  -7x", -7},
        {u8"+5", 5},
        {u8"＋５", 5},
        {u8"－１２", -12},
        {u8"abc", 0},
        {u8"", 0},
        {u8"１　２", 1},
        {u8"　　３", 3},
        {u8" \t\r\n42", 42},
        {u8"20个", 20},
        {u8"二十", 0},
        {u8"+-5", 0},
        {u8"- 5", 0},
        {u8"-", 0},
        {u8"。5", 0},
        {u8"２０ガ", 20},
        {u8"000000000000000000000012", 12},
        // Beyond the 32-bit range the result stays at the limit, whatever the platform's atoi does.
        {u8"2147483647", 2147483647},
        {u8"2147483648", 2147483647},
        {u8"4294967297", 2147483647},
        {u8"99999999999999999999999", 2147483647},
        {u8"-2147483648", INT32_MIN},
        {u8"-2147483649", INT32_MIN},
        {u8"－９９９９９９９９９９９", INT32_MIN},
    };
    for (const Case& c : cases) {
        const std::string text = Gbk(c.text);
        SCOPED_TRACE(reinterpret_cast<const char*>(c.text));
        EXPECT_EQ(TextToInteger(TaggedText(text.c_str())), c.expected);
    }
}

TEST(TextToInteger, NullTextIsEmpty) { EXPECT_EQ(TextToInteger(TaggedText(nullptr)), 0); }

TEST(TextToInteger, OtherKinds)
{
    struct Case {
        const char* what;
        TaggedValue value;
        int32_t expected;
    };
    static const Case cases[] = {
        {"omitted", TaggedValue{}, 0},
        {"byte 200", TaggedByte(200), 200},
        {"byte keeps the low 8 bits", {0x1FF, 0, KindByte}, 255},
        {"short -1", TaggedShort(-1), -1},
        {"short -32768", TaggedShort(INT16_MIN), -32768},
        {"short sign-extends the low 16 bits", {0x1FFFF, 0, KindShort}, -1},
        {"integer", TaggedInteger(-7), -7},
        {"long 0x100000005", TaggedLong(0x100000005), 5},
        {"long -1", TaggedLong(-1), -1},
        {"float 2.9", TaggedFloat(2.9f), 2},
        {"float -2.9", TaggedFloat(-2.9f), -2},
        {"double -2.9", TaggedDouble(-2.9), -2},
        {"double 4294967301", TaggedDouble(4294967301.0), 5},
        {"double 1e300", TaggedDouble(1e300), 0},
        {"logical true", TaggedLogical(1), 1},
        {"logical keeps its stored value", TaggedLogical(7), 7},
        {"other 32-bit value", TaggedOther32(0xFFFFFFFF), -1},
        {"date-time", TaggedDateTime(39934.6), 0},
        {"unknown kind", {42, 0, 0x12345}, 0},
        {"integer marked not converted", {42, 0, KindInteger | KindNotConvertedBit}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextToInteger(c.value), c.expected);
    }
}

}  // namespace
