// Message-box texts of values: FormatValueForMessage, TrimFraction and FormatDateTime.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "runtime/text/date_time_text.h"
#include "runtime/text/format_value.h"
#include "runtime/memory/tagged_value.h"
#include "support/gbk.h"

namespace {

// "%f" of 1e300, digit for digit.
constexpr char8_t Exact1e300[] =
    u8"1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080"
    u8"4478640437044438328838781769425232353604305756447921847867069828483872009265758037378302337947"
    u8"8809005936895323497079994508111903896764088007465274278014249457925878882005684283811566947219"
    u8"6386865459400540160";

TEST(FormatValueForMessage, TextOfEachKind)
{
    struct Case {
        const char* what;
        TaggedValue value;
        const char8_t* expected;  // null: no text
    };
    static const Case cases[] = {
        {"logical true", TaggedLogical(1), u8"真"},
        {"logical non-zero", TaggedLogical(5), u8"真"},
        {"logical false", TaggedLogical(0), u8"假"},
        {"integer -5", TaggedInteger(-5), u8"-5"},
        {"integer minimum", TaggedInteger(INT32_MIN), u8"-2147483648"},
        {"other 32-bit value", TaggedOther32(0xFFFFFFFF), u8"-1"},
        {"byte keeps the low 8 bits", {0x1FF, 0, KindByte}, u8"255"},
        {"short -1", TaggedShort(-1), u8"-1"},
        {"long", TaggedLong(1099511627776), u8"1099511627776"},
        {"long minimum", TaggedLong(INT64_MIN), u8"-9223372036854775808"},
        {"double 100", TaggedDouble(100.0), u8"100"},
        {"double 2.5", TaggedDouble(2.5), u8"2.5"},
        {"double 1/3", TaggedDouble(1.0 / 3.0), u8"0.333333"},
        {"double -2.9", TaggedDouble(-2.9), u8"-2.9"},
        {"double 0", TaggedDouble(0.0), u8"0"},
        {"double below the sixth decimal", TaggedDouble(1e-7), u8"0"},
        {"double 1e300 in full", TaggedDouble(1e300), Exact1e300},
        {"float 0.1", TaggedFloat(0.1f), u8"0.1"},
        {"float 12.5", TaggedFloat(12.5f), u8"12.5"},
        {"date-time", TaggedDateTime(39934.6041666667), u8"2009年5月1日14时30分"},
        {"date-time without a calendar date", TaggedDateTime(1e300), Exact1e300},
        {"omitted", TaggedValue{}, nullptr},
        {"unknown kind", {1, 0, 0x7}, nullptr},
        {"text marked not converted", {0, 0, KindText | KindNotConvertedBit}, nullptr},
        {"integer marked not converted", {5, 0, KindInteger | KindNotConvertedBit}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MessageText text = FormatValueForMessage(c.value);
        if (!c.expected) {
            EXPECT_EQ(text.get(), nullptr);
            continue;
        }
        ASSERT_NE(text.get(), nullptr);
        EXPECT_EQ(Utf8(text.get()), Utf8(Gbk(c.expected)));
    }
}

TEST(FormatValueForMessage, TheLargestDoubleIsShownInFull)
{
    const MessageText text = FormatValueForMessage(TaggedDouble(-DBL_MAX));
    ASSERT_NE(text.get(), nullptr);
    const std::string shown = text.get();
    EXPECT_EQ(shown.size(), 310u);  // the sign and 309 digits
    EXPECT_EQ(shown.rfind("-179769313486231570814527423731", 0), 0u) << shown;
    EXPECT_EQ(shown.find_first_not_of("0123456789", 1), std::string::npos) << shown;
}

TEST(FormatValueForMessage, ATextIsShownAsItIsWithoutACopy)
{
    const std::string content = Gbk(u8"起名数量不对啦，请检查。");
    const MessageText text = FormatValueForMessage(TaggedText(content.c_str()));
    EXPECT_EQ(text.get(), content.c_str());
}

TEST(TrimFraction, DropsTrailingZerosAndABarePoint)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    static const Case cases[] = {
        {"12.500000", "12.5"}, {"100.000000", "100"}, {"0.000000", "0"},  {"-0.500000", "-0.5"},
        {"10.050000", "10.05"}, {"0.333333", "0.333333"}, {".000", ""}, {"", ""},
        // Without a decimal point there is no fraction: the zeros of an integer stay.
        {"100", "100"}, {"inf", "inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[32];
        std::strcpy(buffer, c.text);
        TrimFraction(buffer);
        EXPECT_STREQ(buffer, c.expected);
    }
    TrimFraction(nullptr);
}

TEST(FormatDateTime, DateAndTimeOfDay)
{
    struct Case {
        double days;
        const char8_t* expected;
    };
    static const Case cases[] = {
        {0, u8"1899年12月30日"},
        {1, u8"1899年12月31日"},
        {2, u8"1900年1月1日"},
        {-1, u8"1899年12月29日"},
        {-1.25, u8"1899年12月29日6时"},
        {-0.5, u8"1899年12月30日12时"},
        {-364, u8"1898年12月31日"},
        {-729, u8"1897年12月31日"},
        {60, u8"1900年2月28日"},
        {61, u8"1900年3月1日"},
        {36585, u8"2000年2月29日"},
        {36586, u8"2000年3月1日"},
        {-693593, u8"1年1月1日"},
        {2958465, u8"9999年12月31日"},
        {39934.6041666667, u8"2009年5月1日14时30分"},
        {0.5 + 1.0 / 86400, u8"1899年12月30日12时0分1秒"},
        {1.0 / 1440, u8"1899年12月30日0时1分"},
        {0.4 / 86400, u8"1899年12月30日"},
        {0.999995, u8"1899年12月30日24时"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(Utf8(FormatDateTime(c.days)), Utf8(Gbk(c.expected)));
    }
}

TEST(FormatDateTime, NoCalendarDateBeyondTheWholeDays)
{
    static const double cases[] = {DateTimeDayLimit * 2, -DateTimeDayLimit * 2, 1e300, INFINITY, NAN};
    for (double days : cases) {
        SCOPED_TRACE(days);
        EXPECT_EQ(FormatDateTime(days), "");
    }
    EXPECT_FALSE(FormatDateTime(DateTimeDayLimit).empty());
}

}  // namespace
