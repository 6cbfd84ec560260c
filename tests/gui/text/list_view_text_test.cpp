// The list view's cells across the boundary: a GBK cell into the buffer the list view gives, cut
// where the buffer is short, ended by a null.
#include "gui/text/list_view_text.h"

#include <string>

#include <gtest/gtest.h>

#include "support/gbk.h"

namespace {

std::wstring Given(const std::string& gbk, int room, UINT mask = LVIF_TEXT)
{
    std::wstring buffer(16, L'#');
    NMLVDISPINFOW request{};
    request.item.mask = mask;
    request.item.pszText = buffer.data();
    request.item.cchTextMax = room;
    GiveCellText(request, gbk);
    return buffer.substr(0, buffer.find(L'#'));
}

TEST(ListViewText, ACellFillsTheRoomItIsGivenAndEndsInANull)
{
    struct Case {
        const char* what;
        std::string gbk;
        int room;
        std::wstring given;  // with the null the call writes
    };
    const Case cases[] = {
        {"room to spare", Gbk(u8"欧阳娜娜"), 16, std::wstring(L"欧阳娜娜") + L'\0'},
        {"cut to the room, the null last", Gbk(u8"欧阳娜娜"), 3, std::wstring(L"欧阳") + L'\0'},
        {"an empty cell", "", 16, std::wstring(1, L'\0')},
        {"room for the null alone", Gbk(u8"张伟"), 1, std::wstring(1, L'\0')},
        // GB18030's four bytes of 𠀀 are no GBK: U+FFFD stands for each lead byte.
        {"bytes that are no GBK", "\x95\x32\x82\x36", 16, std::wstring(L"\uFFFD2\uFFFD6") + L'\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Given(c.gbk, c.room), c.given);
    }
}

TEST(ListViewText, NothingIsWrittenWhenNoTextIsAskedForOrThereIsNoRoom)
{
    EXPECT_EQ(Given(Gbk(u8"张伟"), 16, LVIF_STATE), L"");
    EXPECT_EQ(Given(Gbk(u8"张伟"), 0), L"");
}

}  // namespace
