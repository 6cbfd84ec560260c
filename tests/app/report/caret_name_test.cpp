// The name on the caret's line: the line's text before its first tab, blanks trimmed, none on
// the header or a blank line; read on the real list box, the lines it wraps included, without
// ever reading the whole list.
#include "app/report/caret_name.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "support/built_form.h"
#include "support/gbk.h"

namespace {

TEST(NameOfListLine, IsTheTextBeforeTheFirstTabWithoutBlanks)
{
    struct Case {
        const char8_t* line;
        const char8_t* name;
    };
    static const Case cases[] = {
        {u8"张伟", u8"张伟"},
        {u8"欧阳伟强\tōuyáng wěiqiáng", u8"欧阳伟强"},
        {u8"王维\t《诗经·小雅》维\t王", u8"王维"},
        {u8"  张伟 ", u8"张伟"},
        {u8"　张　伟　\tzhāng", u8"张　伟"},  // full-width blanks, one kept inside
        {u8" \t张伟", u8""},
        {u8"", u8""},
        {u8"   ", u8""},
        {u8"　", u8""},
        {u8"\t", u8""},
        {u8"姓名列表如下：", u8""},
        {u8" 姓名列表如下： ", u8""},
        {u8"姓名列表如下：张伟", u8"姓名列表如下：张伟"},
        {u8"Li, \"Bai\"", u8"Li, \"Bai\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(reinterpret_cast<const char*>(c.line));
        EXPECT_EQ(Utf8(NameOfListLine(Gbk(c.line))), Utf8(Gbk(c.name)));
    }
    // A trail byte that is a blank's or a tab's cannot be: "\x81\x20" is a lone lead byte and a blank.
    EXPECT_EQ(NameOfListLine("\xD5\xC5\x81 "), "\xD5\xC5\x81");
    EXPECT_EQ(NameOfListLine("\xB1\x7C\t"), "\xB1\x7C");  // 眧: its trail byte is '|'
}

TEST(ReadingOfListLine, IsTheTextAfterTheNamesTabUpToTheNextOne)
{
    struct Case {
        const char8_t* line;
        const char8_t* reading;
    };
    static const Case cases[] = {
        {u8"张伟", u8""},
        {u8"欧阳伟强\tōuyáng wěiqiáng", u8"ōuyáng wěiqiáng"},
        {u8"宗政伟\tzōng zhèngwěi\r", u8"zōng zhèngwěi"},
        {u8"王维\twáng wéi\t《诗经·小雅》维", u8"wáng wéi"},
        {u8"王维\t《诗经·小雅》维", u8""},  // a citation, no reading
        {u8"\t", u8""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(reinterpret_cast<const char*>(c.line));
        EXPECT_EQ(Utf8(ReadingOfListLine(Gbk(c.line))), Utf8(Gbk(c.reading)));
    }
}

std::wstring WideOfUtf8(const char8_t* utf8)
{
    const char* bytes = reinterpret_cast<const char*>(utf8);
    std::wstring wide(std::char_traits<char>::length(bytes) + 1, L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, bytes, -1, wide.data(), static_cast<int>(wide.size())) - 1);
    return wide;
}

// The messages the list receives while the caret's name is read.
std::vector<UINT> received;
WNDPROC listProcedure = nullptr;

LRESULT CALLBACK LoggingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    received.push_back(message);
    return CallWindowProcW(listProcedure, window, message, wParam, lParam);
}

class CaretName : public FormWithNothingStored {
protected:
    HWND List() const { return Of(NameListBox); }

    // The list holds text, the caret (or a selection) at [from, to) of the first occurrence of
    // at, a UTF-16 character index counted from there.
    void Put(const std::wstring& text, const std::wstring& at, int offset = 0, int selected = 0)
    {
        SetWindowTextW(List(), text.c_str());
        const size_t found = text.find(at);
        ASSERT_NE(found, std::wstring::npos);
        const int from = static_cast<int>(found) + offset;
        SendMessageW(List(), EM_SETSEL, from, from + selected);
    }

    std::string Read()
    {
        received.clear();
        listProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(List(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LoggingProcedure)));
        const std::string name = NameOnCaretLine(List());
        SetWindowLongPtrW(List(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProcedure));
        return name;
    }
};

TEST_F(CaretName, IsReadFromTheCaretsLineAlone)
{
    const std::wstring list = WideOfUtf8(u8"姓名列表如下：\r\n张伟\r\n欧阳伟强\tōuyáng wěiqiáng\r\n\r\n   \r\n 李白 ");
    struct Case {
        const char* what;
        const char8_t* at;
        int offset;
        int selected;
        const char8_t* name;
    };
    static const Case cases[] = {
        {"the header, caret at its start", u8"姓名列表", 0, 0, u8""},
        {"the header, caret at its end", u8"如下：", 3, 0, u8""},
        {"the first name", u8"张伟", 0, 0, u8"张伟"},
        {"the first name, caret at its end", u8"张伟", 2, 0, u8"张伟"},
        {"a line with its reading after a tab, caret in the reading", u8"wěi", 1, 0, u8"欧阳伟强"},
        {"a selection that starts on it and runs on", u8"阳伟", 0, 12, u8"欧阳伟强"},
        {"an empty line", u8"\r\n\r\n", 2, 0, u8""},
        {"a line of blanks", u8"   ", 1, 0, u8""},
        {"the last line, without a line break", u8"李白", 2, 0, u8"李白"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(list, WideOfUtf8(c.at), c.offset, c.selected);
        EXPECT_EQ(Utf8(Read()), Utf8(Gbk(c.name)));
        for (UINT message : received) {
            // The font too, to know how short a line cannot wrap; no text but the line's.
            EXPECT_TRUE(message == EM_LINEFROMCHAR || message == EM_LINEINDEX || message == EM_LINELENGTH ||
                        message == EM_GETLINE || message == WM_GETFONT)
                << "the list got message " << std::hex << message;
        }
    }
}

// The list box wraps a long line (a book's citation) into several: the caret on any of them
// is on the name's line.
TEST_F(CaretName, AWrappedLineIsReadFromItsFirstPart)
{
    std::wstring verse;
    for (int i = 0; i < 40; ++i) verse += WideOfUtf8(u8"关关雎鸠，在河之洲 ");
    const std::wstring list = WideOfUtf8(u8"姓名列表如下：\r\n王维\t《诗经》") + verse + WideOfUtf8(u8"\r\n李白\r\n");
    SetWindowTextW(List(), list.c_str());
    const LRESULT lines = SendMessageW(List(), EM_GETLINECOUNT, 0, 0);
    ASSERT_GT(lines, 6) << "the line does not wrap";
    for (LRESULT line = 1; line < lines - 2; ++line) {
        SCOPED_TRACE(line);
        const LRESULT start = SendMessageW(List(), EM_LINEINDEX, line, 0);
        SendMessageW(List(), EM_SETSEL, start + 1, start + 1);
        EXPECT_EQ(Utf8(Read()), Utf8(Gbk(u8"王维")));
    }
    Put(list, WideOfUtf8(u8"李白"), 1);
    EXPECT_EQ(Utf8(Read()), Utf8(Gbk(u8"李白")));
}

// A name longer than the box is wide wraps too: its parts are read until the tab.
TEST_F(CaretName, ANameTheBoxWrapsIsReadWhole)
{
    std::wstring name;
    for (int i = 0; i < 60; ++i) name += WideOfUtf8(u8"张");
    const std::wstring list = WideOfUtf8(u8"姓名列表如下：\r\n") + name + WideOfUtf8(u8"伟\tzhāng\r\n");
    SetWindowTextW(List(), list.c_str());
    ASSERT_GT(SendMessageW(List(), EM_GETLINECOUNT, 0, 0), 4) << "the name does not wrap";
    Put(list, WideOfUtf8(u8"伟"), 0);
    std::string expected;
    for (int i = 0; i < 60; ++i) expected += Gbk(u8"张");
    EXPECT_EQ(Utf8(Read()), Utf8(expected + Gbk(u8"伟")));
}

// The caret's line is read as far as its reading, which says where a surname ends; the line
// that wraps is read on until the reading's end.
TEST_F(CaretName, TheCaretsLineIsReadAsFarAsItsReading)
{
    std::wstring surname;
    for (int i = 0; i < 60; ++i) surname += WideOfUtf8(u8"张");
    const std::wstring list = WideOfUtf8(u8"姓名列表如下：\r\n宗政伟\tzōng zhèngwěi\r\n") + surname +
                              WideOfUtf8(u8"子武\tzhāng zǐwǔ\r\n王维\t《诗经》维\r\n");
    SetWindowTextW(List(), list.c_str());
    Put(list, WideOfUtf8(u8"政伟"), 0);
    EXPECT_EQ(Utf8(ReadingOfListLine(GbkOfLine(CaretLineText(List())))), Utf8(Gbk(u8"zōng zhèngwěi")));
    Put(list, WideOfUtf8(u8"子武"), 0);
    EXPECT_EQ(Utf8(ReadingOfListLine(GbkOfLine(CaretLineText(List())))), Utf8(Gbk(u8"zhāng zǐwǔ")));
    Put(list, WideOfUtf8(u8"王维"), 0);
    EXPECT_EQ(Utf8(ReadingOfListLine(GbkOfLine(CaretLineText(List())))), "");
}

// A book's line is read to its end: its verse, which says where a surname ends when the line has
// no reading, however many lines the box wraps it into.
TEST_F(CaretName, TheCaretsLineIsReadWithItsVerse)
{
    std::wstring verse = WideOfUtf8(u8"《楚辞·七谏·哀命》");
    for (int i = 0; i < 12; ++i) verse += WideOfUtf8(u8"念私门之正匠兮，遥涉江而远去。");
    const std::wstring list = WideOfUtf8(u8"姓名列表如下：\r\n东门涉\t") + verse + WideOfUtf8(u8"\r\n王维\twáng wéi\r\n");
    SetWindowTextW(List(), list.c_str());
    ASSERT_GT(SendMessageW(List(), EM_GETLINECOUNT, 0, 0), 4) << "the line does not wrap";
    Put(list, WideOfUtf8(u8"门涉"), 0);
    EXPECT_EQ(Utf8(VerseOfListLine(GbkOfLine(CaretLineText(List())))), Utf8(GbkOfLine(verse)));
    Put(list, WideOfUtf8(u8"王维"), 0);
    EXPECT_EQ(Utf8(VerseOfListLine(GbkOfLine(CaretLineText(List())))), "");
}

}  // namespace
