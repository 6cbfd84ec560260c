// The name options on the built form: the system menu's items, toggling them, the registry, and
// the batches they make; the readings' column in the list.
#include "app/menu/name_options.h"
#include "app/settings/name_options_store.h"
#include "app/settings/settings_in_force.h"
#include "app/settings/settings_key.h"

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "app/main_form.h"
#include "support/notice_check.h"
#include "support/built_form.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

const std::string header = Gbk(u8"姓名列表如下：\r\n");

std::vector<std::string> LinesAfterHeader(const std::string& list)
{
    std::vector<std::string> lines;
    size_t at = list.find("\r\n") + 2;
    for (size_t end; (end = list.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(list.substr(at, end - at));
    return lines;
}

// Every test starts with nothing stored, as on a machine the program has never run on.
class NameOptionsForm : public FormWithNothingStored {
protected:
    void Choose(UINT command)
    {
        SendMessageA(Main(), WM_SYSCOMMAND, command, 0);
        RethrowPendingException();
    }
    bool Checked(UINT command) const { return GetMenuState(Menu(), command, MF_BYCOMMAND) & MF_CHECKED; }
};

std::string ItemText(HMENU menu, UINT command)
{
    return GbkOfWide(MenuItemText(menu, command, MF_BYCOMMAND));
}

TEST_F(NameOptionsForm, TheSystemMenuEndsWithASeparatorAndTheTwoItemsUnchecked)
{
    HMENU menu = Menu();
    int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 11);
    // After the two options come the source submenu, the choices item, the report, the birth, the
    // save and the two shortlist commands (tested with them).
    EXPECT_TRUE(GetMenuState(menu, count - 10, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(menu, count - 9), ShowPinyinCommand);
    EXPECT_EQ(GetMenuItemID(menu, count - 8), UniqueNamesCommand);
    EXPECT_EQ(ItemText(menu, ShowPinyinCommand), Gbk(u8"显示拼音(&P)"));
    EXPECT_EQ(ItemText(menu, UniqueNamesCommand), Gbk(u8"名单不重复(&U)"));
    EXPECT_FALSE(Checked(ShowPinyinCommand));
    EXPECT_FALSE(Checked(UniqueNamesCommand));
    // The standard items are still there, before ours.
    EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), UINT(-1));
    // Starting writes nothing.
    EXPECT_EQ(StoredDword(ShowPinyinValue), -1);
    EXPECT_EQ(StoredDword(UniqueNamesValue), -1);
}

TEST_F(NameOptionsForm, ChoosingAnItemTogglesItsCheckAndStoresIt)
{
    struct Case {
        UINT command;
        const char* value;
        UINT other;
    };
    for (const Case& c : {Case{ShowPinyinCommand, ShowPinyinValue, UniqueNamesCommand},
                          Case{UniqueNamesCommand, UniqueNamesValue, ShowPinyinCommand}}) {
        SCOPED_TRACE(c.value);
        Choose(c.command);
        EXPECT_TRUE(Checked(c.command));
        EXPECT_FALSE(Checked(c.other));
        EXPECT_EQ(StoredDword(c.value), 1);
        Choose(c.command);
        EXPECT_FALSE(Checked(c.command));
        EXPECT_EQ(StoredDword(c.value), 0);
    }
}

TEST_F(NameOptionsForm, StoredValuesAreReadAsOnOnlyWhenTheyAreNonzeroDwords)
{
    struct Case {
        const char* name;
        DWORD type;
        DWORD value;
        DWORD size;
        bool on;
    };
    static const Case cases[] = {
        {"one", REG_DWORD, 1, 4, true},         {"any other number", REG_DWORD, 7, 4, true},
        {"zero", REG_DWORD, 0, 4, false},       {"a text", REG_SZ, '1', 2, false},
        {"binary", REG_BINARY, 1, 4, false},    {"too short", REG_DWORD, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteStoredSettings();
        StoreRaw(ShowPinyinValue, c.type, &c.value, c.size);
        StoreRaw(UniqueNamesValue, c.type, &c.value, c.size);
        NameOptions options = ReadStoredNameOptions();
        EXPECT_EQ(options.withReading, c.on);
        EXPECT_EQ(options.noRepeats, c.on);
    }
    DeleteStoredSettings();
    EXPECT_FALSE(ReadStoredNameOptions().withReading);
}

TEST_F(NameOptionsForm, AFormBuiltAgainShowsTheStoredChecks)
{
    Choose(UniqueNamesCommand);
    BuiltForm::TearDown();
    BuiltForm::SetUp();
    EXPECT_TRUE(Checked(UniqueNamesCommand));
    EXPECT_FALSE(Checked(ShowPinyinCommand));
    EXPECT_TRUE(CurrentNameOptions().noRepeats);
}

TEST_F(NameOptionsForm, WithPinyinOnEachNewLineCarriesItsReading)
{
    Click(GenerateButton);
    Choose(ShowPinyinCommand);
    Type(SurnameBox, Gbk(u8"单"));
    Type(CountBox, "5");
    Click(GenerateButton);
    std::vector<std::string> lines = LinesAfterHeader(TextOf(Of(NameListBox)));
    ASSERT_EQ(lines.size(), 25u);
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(lines[i].find('\t'), std::string::npos) << "earlier lines stay as made";
    for (size_t i = 20; i < 25; ++i) {
        SCOPED_TRACE(Utf8(lines[i]));
        ASSERT_GT(lines[i].size(), 6u);
        EXPECT_EQ(lines[i].substr(0, 2), Gbk(u8"单"));
        const std::string reading = std::string("\t") += Gbk(u8"shàn ");
        EXPECT_EQ(lines[i].substr(6, reading.size()), reading);
    }
}

// The first letter of each reading starts at one x, after the longest usual name.
TEST_F(NameOptionsForm, TheReadingsStandInOneColumnAfterTheLongestUsualName)
{
    const char8_t* lines[] = {u8"欧阳伟强\tōuyáng wěiqiáng", u8"李伟\tlǐ wěi", u8"张伟强\tzhāng wěiqiáng",
                              u8"WWWWWWWW\tw"};
    std::string text = header;
    for (const char8_t* line : lines) text += Gbk(line) + "\r\n";
    Type(NameListBox, text);
    HWND list = Of(NameListBox);
    std::vector<int> columns;
    int nameEnd = 0;
    size_t lineStart = header.size();
    for (const char8_t* line : lines) {
        std::string bytes = Gbk(line);
        size_t tab = bytes.find('\t');
        // EM_POSFROMCHAR counts characters, not bytes.
        auto charactersBefore = [&](size_t byteOffset) {
            return MultiByteToWideChar(936, 0, text.data(), static_cast<int>(byteOffset), nullptr, 0);
        };
        LRESULT reading = SendMessageA(list, EM_POSFROMCHAR, charactersBefore(lineStart + tab + 1), 0);
        columns.push_back(static_cast<short>(LOWORD(reading)));
        if (line == lines[0]) {
            LRESULT tabAt = SendMessageA(list, EM_POSFROMCHAR, charactersBefore(lineStart + tab), 0);
            nameEnd = static_cast<short>(LOWORD(tabAt));
        }
        lineStart += bytes.size() + 2;
    }
    EXPECT_GT(columns[0], nameEnd) << "a blank between the longest name and its reading";
    EXPECT_EQ(columns[1], columns[0]);
    EXPECT_EQ(columns[2], columns[0]);
    // Only a line longer than the usual names pushes its reading to the next stop.
    EXPECT_GT(columns[3], columns[0]);
}

TEST_F(NameOptionsForm, WithUniqueNamesOnTheListRunsOutWithANotice)
{
    Choose(UniqueNamesCommand);
    Type(NameListBox, header + Gbk(u8"李伟强\r\n李伟安\tlǐ wěi'ān\r\n"));
    Type(SurnameBox, Gbk(u8"李"));
    Type(CountBox, "30000");
    FatalCapture capture;
    Click(GenerateButton);
    std::vector<std::string> lines = LinesAfterHeader(TextOf(Of(NameListBox)));
    ASSERT_EQ(lines.size(), 22801u);
    // The two typed names and every other one once.
    std::set<std::string> names;
    for (const std::string& line : lines) names.insert(line.substr(0, line.find('\t')));
    EXPECT_EQ(names.size(), 22801u);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONINFORMATION, Gbk(u8"不重复的新姓名只剩 22799 个，已经全部生成啦。")));

    Click(GenerateButton);
    EXPECT_EQ(LinesAfterHeader(TextOf(Of(NameListBox))).size(), 22801u);
    ASSERT_EQ(capture.boxes().size(), 2u);
    EXPECT_EQ(capture.boxes()[1].text, Gbk(u8"不重复的姓名已经全在列表里啦，没有新的可以生成。"));
}

// A line with a character outside GBK stays in the list as it is and is no name the tool makes:
// the names left are counted without it.
TEST_F(NameOptionsForm, WithUniqueNamesALineWithACharacterOutsideGbkStaysAndHoldsNoName)
{
    Choose(UniqueNamesCommand);
    const std::wstring typed = WideOfGbk(header + Gbk(u8"李伟强\r\n")) + L"\u674E\U00020000\u5F3A\r\n";
    SetWindowTextW(Of(NameListBox), typed.c_str());
    Type(SurnameBox, Gbk(u8"李"));
    Type(CountBox, "30000");
    FatalCapture capture;
    Click(GenerateButton);
    const std::wstring shown = WideTextOf(Of(NameListBox));
    EXPECT_TRUE(shown.substr(0, typed.size()) == typed) << "the typed lines stay as they are";
    EXPECT_EQ(LinesAfterHeader(GbkOfWide(shown)).size(), 22802u);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].text, Gbk(u8"不重复的新姓名只剩 22800 个，已经全部生成啦。"));
}

}  // namespace
