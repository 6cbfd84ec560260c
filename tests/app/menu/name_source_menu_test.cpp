// The source submenu on the built form: its items and radio mark, choosing one, the registry,
// the batch it makes, and the citations' column in the list.
#include "app/menu/name_source_menu.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "app/settings/name_source_store.h"
#include "app/menu/name_options.h"
#include "app/settings/settings_in_force.h"
#include "app/settings/settings_key.h"
#include "support/built_form.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/name_lines.h"

namespace {

UINT CommandOf(int source) { return NameSourceCommand + 0x10 * source; }

// Every test starts with nothing stored, as on a machine the program has never run on.
class NameSourceForm : public FormWithNothingStored {
protected:
    // The submenu and its position in the window menu.
    HMENU Submenu(int* position = nullptr) const
    {
        for (int at = 0; at < GetMenuItemCount(Menu()); ++at) {
            if (HMENU submenu = GetSubMenu(Menu(), at)) {
                if (position) *position = at;
                return submenu;
            }
        }
        return nullptr;
    }
    void Choose(UINT command)
    {
        SendMessageW(Main(), WM_SYSCOMMAND, command, 0);
        RethrowPendingException();
    }
    // The items bearing the radio mark, and whether each of them is drawn as a radio item.
    std::vector<int> Marked() const
    {
        std::vector<int> marked;
        for (int source = 0; source < 5; ++source) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_STATE | MIIM_FTYPE;
            GetMenuItemInfoW(Submenu(), CommandOf(source), FALSE, &info);
            if (info.fState & MFS_CHECKED) {
                marked.push_back(source);
                EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
            }
        }
        return marked;
    }
};

std::wstring TextAt(HMENU menu, UINT item, UINT flags)
{
    wchar_t text[64] = {};
    GetMenuStringW(menu, item, text, 64, flags);
    return text;
}

// Below the two options: 名字出处(&B), five items, 常用字 marked, nothing stored at start.
TEST_F(NameSourceForm, TheSubmenuFollowsTheOptionsWithFiveRadioItems)
{
    int position = -1;
    HMENU submenu = Submenu(&position);
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(GetMenuItemID(Menu(), position - 1), UniqueNamesCommand);
    EXPECT_EQ(GetMenuItemID(Menu(), position - 2), ShowPinyinCommand);
    EXPECT_EQ(TextAt(Menu(), position, MF_BYPOSITION), L"名字出处(&B)");
    static const wchar_t* const texts[] = {L"常用字(&1)", L"诗经(&2)", L"楚辞(&3)", L"唐诗(&4)", L"宋词(&5)"};
    ASSERT_EQ(GetMenuItemCount(submenu), 5);
    for (int source = 0; source < 5; ++source) {
        EXPECT_EQ(GetMenuItemID(submenu, source), CommandOf(source));
        EXPECT_EQ(TextAt(submenu, source, MF_BYPOSITION), texts[source]);
    }
    EXPECT_EQ(Marked(), std::vector<int>{0});
    EXPECT_EQ(CurrentNameSource(), NameSource::CommonChars);
    EXPECT_EQ(StoredDword(NameSourceValue), -1);
}

// Each item takes the mark from the others, is in force for the next batch, and is stored.
TEST_F(NameSourceForm, ChoosingAnItemMovesTheMarkAndStoresIt)
{
    for (int source : {2, 4, 1, 3, 0}) {
        SCOPED_TRACE(source);
        Choose(CommandOf(source));
        EXPECT_EQ(Marked(), std::vector<int>{source});
        EXPECT_EQ(CurrentNameSource(), static_cast<NameSource>(source));
        EXPECT_EQ(StoredDword(NameSourceValue), source);
    }
}

TEST_F(NameSourceForm, AStoredValueCountsOnlyAsADwordFromZeroToFour)
{
    struct Case {
        const char* name;
        DWORD type;
        DWORD value;
        DWORD size;
        NameSource source;
    };
    static const Case cases[] = {
        {"the 诗经", REG_DWORD, 1, 4, NameSource::Shijing},      {"the 宋词", REG_DWORD, 4, 4, NameSource::Songci},
        {"zero", REG_DWORD, 0, 4, NameSource::CommonChars},     {"out of range", REG_DWORD, 5, 4, NameSource::CommonChars},
        {"far out", REG_DWORD, 0xFFFFFFFF, 4, NameSource::CommonChars}, {"a text", REG_SZ, '2', 2, NameSource::CommonChars},
        {"binary", REG_BINARY, 2, 4, NameSource::CommonChars},  {"too short", REG_DWORD, 2, 2, NameSource::CommonChars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteStoredSettings();
        StoreRaw(NameSourceValue, c.type, &c.value, c.size);
        EXPECT_EQ(ReadStoredNameSource(), c.source);
    }
    DeleteStoredSettings();
    EXPECT_EQ(ReadStoredNameSource(), NameSource::CommonChars);
}

TEST_F(NameSourceForm, AFormBuiltAgainMarksTheStoredSource)
{
    Choose(CommandOf(3));
    BuiltForm::TearDown();
    BuiltForm::SetUp();
    EXPECT_EQ(Marked(), std::vector<int>{3});
    EXPECT_EQ(CurrentNameSource(), NameSource::Tangshi);
}

// From the next press on: the names come from the book, each line with its citation.
TEST_F(NameSourceForm, TheNextBatchComesFromTheChosenBook)
{
    Type(CountBox, "50");
    Click(GenerateButton);
    Choose(CommandOf(1));
    Click(GenerateButton);
    const std::vector<std::string> lines = BatchLines(TextOf(Of(NameListBox)));
    ASSERT_EQ(lines.size(), 101u);
    for (size_t i = 1; i <= 50; ++i) EXPECT_EQ(lines[i].find('\t'), std::string::npos) << Utf8(lines[i]);
    const std::string cited = Gbk(u8"\t《诗经·");
    for (size_t i = 51; i <= 100; ++i) {
        EXPECT_EQ(lines[i].substr(lines[i].find('\t'), cited.size()), cited) << Utf8(lines[i]);
    }
}

// The citations stand in one column: after the names' stop without readings, after the
// readings' stop with them.
TEST_F(NameSourceForm, TheCitationsStandInOneColumn)
{
    const char8_t* lines[] = {
        u8"欧阳伟强\tōuyáng wěiqiáng\t《诗经·国风·周南·关雎》窈窕淑女，君子好逑。",
        u8"李淑\tlǐ shū\t《楚辞·离骚》",
        u8"王君\t《唐诗》",
        u8"欧阳淑君\t《宋词》",
    };
    std::string text = Gbk(u8"姓名列表如下：\r\n");
    for (const char8_t* line : lines) text += Gbk(line) + "\r\n";
    Type(NameListBox, text);
    HWND list = Of(NameListBox);
    // EM_POSFROMCHAR counts UTF-16 units, not bytes.
    auto xOfUnit = [&](size_t byteOffset) {
        const int unit = MultiByteToWideChar(936, 0, text.data(), static_cast<int>(byteOffset), nullptr, 0);
        return static_cast<short>(LOWORD(SendMessageW(list, EM_POSFROMCHAR, unit, 0)));
    };
    std::vector<int> citations, readings;
    size_t lineStart = text.find("\r\n") + 2;
    for (const char8_t* line : lines) {
        const std::string bytes = Gbk(line);
        citations.push_back(xOfUnit(lineStart + bytes.rfind('\t') + 1));
        readings.push_back(xOfUnit(lineStart + bytes.find('\t') + 1));
        lineStart += bytes.size() + 2;
    }
    EXPECT_EQ(citations[1], citations[0]);
    EXPECT_EQ(citations[3], citations[2]);
    EXPECT_EQ(readings[0], citations[2]) << "without readings the citation takes the readings' column";
    const int readingEnd = xOfUnit(text.find(Gbk(u8"\t《诗经")));
    EXPECT_GT(citations[0], readingEnd) << "a blank after the longest usual reading";
}

}  // namespace
