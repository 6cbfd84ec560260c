// Text length, comparison, joining and copying.
#include <gtest/gtest.h>

#include "runtime/memory/heap_block.h"
#include "runtime/text/owned_text.h"
#include "runtime/text/text.h"
#include "support/gbk.h"

namespace {

TEST(Text, LengthCountsBytes)
{
    EXPECT_EQ(TextLength(nullptr), 0);
    EXPECT_EQ(TextLength(""), 0);
    EXPECT_EQ(TextLength(Gbk(u8"王").c_str()), 2);
    EXPECT_EQ(TextLength(Gbk(u8"张伟强").c_str()), 6);
}

TEST(Text, CompareTakesBytesUnsignedAndNullAsEmpty)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    static const Case cases[] = {
        {nullptr, "", 0},  {nullptr, nullptr, 0}, {"", nullptr, 0},  {nullptr, "a", -1},
        {"a", nullptr, 1}, {"a", "b", -1},        {"b", "a", 1},     {"ab", "a", 1},
        {"a", "ab", -1},   {"abc", "abc", 0},     {"\xB0\xA1", "a", 1}, {"a", "\xB0\xA1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << (c.a ? c.a : "(null)") << "\" vs \"" << (c.b ? c.b : "(null)") << '"');
        EXPECT_EQ(CompareTexts(c.a, c.b), c.expected);
    }
}

TEST(Text, ConcatReturnsANewTextEvenWhenEmpty)
{
    OwnedText empty(ConcatTexts({nullptr, nullptr}));
    ASSERT_NE(empty.get(), nullptr);
    EXPECT_STREQ(empty.get(), "");

    OwnedText joined(ConcatTexts({"a", nullptr, "bc"}));
    EXPECT_STREQ(joined.get(), "abc");

    const std::string li = Gbk(u8"李");
    const char* three[] = {li.c_str(), "x", ""};
    OwnedText fromList(ConcatTexts(3, three));
    EXPECT_EQ(fromList.length(), 3);
}

TEST(Text, CopiesAreNewBlocks)
{
    const char* source = "copy me";
    OwnedText copy(CopyText(source));
    EXPECT_NE(copy.get(), source);
    EXPECT_STREQ(copy.get(), source);
    EXPECT_EQ(CopyText(nullptr), nullptr);
}

TEST(Text, FromAddressCopiesOrGivesNull)
{
    char buffer[] = "ab";
    OwnedText copy(TextFromAddress(reinterpret_cast<uintptr_t>(buffer)));
    EXPECT_STREQ(copy.get(), "ab");
    EXPECT_NE(copy.get(), buffer);

    char empty[] = "";
    EXPECT_EQ(TextFromAddress(reinterpret_cast<uintptr_t>(empty)), nullptr);
    EXPECT_EQ(TextFromAddress(0), nullptr);
}

}  // namespace
