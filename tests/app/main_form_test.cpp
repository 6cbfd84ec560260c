// The main form as built in-process with real windows: layout, first state, icon, the bindings.
#include "app/main_form.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "app/form/page_address.h"
#include "support/notice_check.h"
#include "support/built_form.h"
#include "gui/core/control_registry.h"
#include "gui/window/dialog_keys.h"
#include "gui/core/window_handle.h"
#include "namegen/names/name_tables.h"
#include "runtime/memory/array.h"
#include "runtime/system/screen.h"
#include "support/address_space_hog.h"
#include "support/clipboard_contents.h"
#include "support/edit_view.h"
#include "support/fatal_capture.h"
#include "runtime/text/gbk_wide.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

const std::string header = Gbk(u8"姓名列表如下：\r\n");

std::set<std::string> TableTexts(ArrayValue table)
{
    std::set<std::string> texts;
    for (int32_t i = 1; i <= ArrayElementCount(table); ++i) texts.insert(ArrayElementAt<const char*>(table, i));
    return texts;
}

std::vector<std::string> LinesAfterHeader(const std::string& list)
{
    EXPECT_EQ(list.substr(0, header.size()), header);
    std::vector<std::string> lines;
    size_t at = header.size();
    while (at < list.size()) {
        size_t end = list.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every name ends its line";
        if (end == std::string::npos) break;
        lines.push_back(list.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// A name: a surname (from Surnames, or the one given), then two characters of the given table.
void ExpectName(const std::string& name, ArrayValue givenTable, const std::string& surname)
{
    SCOPED_TRACE(Utf8(name));
    ASSERT_GE(name.size(), 4u);
    std::string family = name.substr(0, name.size() - 4);
    if (surname.empty()) EXPECT_TRUE(TableTexts(Surnames).count(family));
    else EXPECT_EQ(family, surname);
    std::set<std::string> given = TableTexts(givenTable);
    EXPECT_TRUE(given.count(name.substr(name.size() - 4, 2)));
    EXPECT_TRUE(given.count(name.substr(name.size() - 2, 2)));
}

class MainFormTest : public BuiltForm {
protected:
    // Generate with typed in the surname box: one warning notice with exactly notice, the list as
    // before, the surname box as the user left it.
    static void ExpectSurnameRefused(const std::wstring& typed, const std::wstring& notice,
                                     const std::wstring& listBefore)
    {
        SetWindowTextW(Of(SurnameBox), typed.c_str());
        FatalCapture capture;
        Click(GenerateButton);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_TRUE(IsWideNotice(capture.boxes()[0], MB_ICONWARNING, notice));
        EXPECT_TRUE(WideTextOf(Of(NameListBox)) == listBefore) << "the list changed";
        EXPECT_TRUE(WideTextOf(Of(SurnameBox)) == typed) << "the surname box is the user's";
    }
};

// Every tone-marked letter a reading is spelt with: GBK's own, A8A1 to A8BA.
const std::wstring pinyinLetters = L"\u0101\u00E1\u01CE\u00E0\u0113\u00E9\u011B\u00E8\u012B\u00ED\u01D0\u00EC"
                                   L"\u014D\u00F3\u01D2\u00F2\u016B\u00FA\u01D4\u00F9\u01D6\u01D8\u01DA\u01DC\u00FC";

// The face of the font selected into dc, as GBK.
std::string FaceIn(HDC dc)
{
    std::wstring face(static_cast<size_t>(std::max(GetTextFaceW(dc, 0, nullptr), 1)), L'\0');
    face.resize(static_cast<size_t>(std::max(GetTextFaceW(dc, static_cast<int>(face.size()), face.data()) - 1, 0)));
    return GbkOfWide(face);
}

// Which pinyin letters font draws nothing for: no glyph, or a glyph with an empty outline.
std::vector<std::string> PinyinLettersNotDrawn(HFONT font, std::string* face = nullptr)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    if (face) *face = FaceIn(dc);
    std::vector<WORD> glyphs(pinyinLetters.size());
    const DWORD converted = GetGlyphIndicesW(dc, pinyinLetters.c_str(), static_cast<int>(pinyinLetters.size()),
                                             glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    EXPECT_EQ(converted, pinyinLetters.size());
    std::vector<std::string> missing;
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (size_t i = 0; i < pinyinLetters.size(); ++i) {
        GLYPHMETRICS metrics{};
        if (glyphs[i] == 0xFFFF || GetGlyphOutlineW(dc, pinyinLetters[i], GGO_NATIVE, &metrics, 0, nullptr, &identity) == 0)
            missing.push_back(Utf8(GbkOfWide(pinyinLetters.substr(i, 1))));
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return missing;
}

int CALLBACK NoteTrueTypeFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces)
{
    if (font->lfFaceName[0] != L'@' && (type & TRUETYPE_FONTTYPE))
        reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
    return 1;
}

// Whether the system has a Chinese face that draws every pinyin letter at all.
bool SomeChineseFaceDrawsPinyin()
{
    LOGFONTW wanted{};
    wanted.lfCharSet = GB2312_CHARSET;
    std::vector<std::wstring> faces;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &NoteTrueTypeFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, screen);
    for (const std::wstring& face : faces) {
        HFONT font = CreateFontW(12, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
        const bool draws = PinyinLettersNotDrawn(font).empty();
        DeleteObject(font);
        if (draws) return true;
    }
    return false;
}

HFONT ListFont() { return reinterpret_cast<HFONT>(SendMessageW(AsWindow(NameListBox->handle), WM_GETFONT, 0, 0)); }

// The font the list actually has maps every pinyin letter to a glyph of its own.
TEST_F(MainFormTest, TheListsFontHoldsEveryPinyinLetter)
{
    ASSERT_EQ(pinyinLetters.size(), 25u);
    ASSERT_NE(ListFont(), nullptr);
    HDC dc = GetDC(Of(NameListBox));
    HGDIOBJ previous = SelectObject(dc, ListFont());
    std::vector<WORD> glyphs(pinyinLetters.size());
    const DWORD converted = GetGlyphIndicesW(dc, pinyinLetters.c_str(), static_cast<int>(pinyinLetters.size()),
                                             glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    const std::string face = FaceIn(dc);
    SelectObject(dc, previous);
    ReleaseDC(Of(NameListBox), dc);
    ASSERT_EQ(converted, pinyinLetters.size());
    for (size_t i = 0; i < pinyinLetters.size(); ++i) {
        SCOPED_TRACE(Utf8(GbkOfWide(pinyinLetters.substr(i, 1))));
        EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph in the list's font " << Utf8(face);
    }
}

// A glyph may be there and draw nothing: each letter's glyph has an outline in the list's font.
TEST_F(MainFormTest, TheListsFontDrawsEveryPinyinLetter)
{
    ASSERT_NE(ListFont(), nullptr);
    if (!SomeChineseFaceDrawsPinyin())
        GTEST_SKIP() << "no Chinese face here draws every pinyin letter (WenQuanYi Micro Hei 0.2.0-beta draws "
                        "the third tone's letters as gaps): install one, such as AR PL UMing";
    std::string face;
    const std::vector<std::string> missing = PinyinLettersNotDrawn(ListFont(), &face);
    std::string letters;
    for (const std::string& letter : missing) letters += letter + " ";
    EXPECT_TRUE(missing.empty()) << "the list's font " << Utf8(face) << " draws nothing for " << letters;
}

TEST_F(MainFormTest, TheWindowIsCentredWithItsTitleSizeAndIcon)
{
    HWND main = Main();
    EXPECT_EQ(ClassNameOf(main), "MyWindow");
    EXPECT_EQ(TextOf(main), Gbk(u8"Tovira --  专业起名工具"));
    EXPECT_TRUE(IsWindowVisible(main));
    RECT r{};
    GetWindowRect(main, &r);
    EXPECT_EQ(r.left, ScreenWidth() / 2 - 150);
    EXPECT_EQ(r.top, ScreenHeight() / 2 - 200);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 405);
    HANDLE small = reinterpret_cast<HANDLE>(SendMessageA(main, WM_GETICON, ICON_SMALL, 0));
    HANDLE big = reinterpret_cast<HANDLE>(SendMessageA(main, WM_GETICON, ICON_BIG, 0));
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(small, big);
    EXPECT_NE(GetClassLongA(main, GCL_HICON), 0u);
    EXPECT_EQ(MainWindowHandle, HandleValue(main));
}

struct ControlRow {
    const char* name;
    const ControlObject* object;
    const char* windowClass;
    const char8_t* caption;
    int left, top, width, height;
    LONG style;  // bits that must be set
};

TEST_F(MainFormTest, TheTwelveControlsStandWhereTheFormPutsThem)
{
    const ControlRow rows[] = {
        {"NameListBox", NameListBox, "Edit", u8"姓名列表如下：\r\n", 5, 5, 215, 305,
         ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL | WS_BORDER},
        {"SurnameLabel", SurnameLabel, "Static", u8"你的姓氏：", 225, 8, 60, 20,
         SS_RIGHT | WS_GROUP},
        {"SurnameBox", SurnameBox, "Edit", u8"", 225, 30, 60, 24,
         ES_AUTOHSCROLL | WS_BORDER},
        {"MaleRadio", MaleRadio, "Button", u8"男性姓名", 225, 65, 60, 24,
         BS_AUTORADIOBUTTON},
        {"FemaleRadio", FemaleRadio, "Button", u8"女性姓名", 225, 90, 60, 24,
         BS_AUTORADIOBUTTON},
        {"CountLabel", CountLabel, "Static", u8"起名数量：", 225, 125, 60, 20,
         SS_RIGHT | WS_GROUP},
        {"CountBox", CountBox, "Edit", u8"20", 225, 150, 60, 24,
         ES_AUTOHSCROLL | WS_BORDER},
        {"ClearButton", ClearButton, "Button", u8"清除列表", 225, 199, 60, 24,
         BS_PUSHBUTTON},
        {"GenerateButton", GenerateButton, "Button", u8"生成姓名", 225, 228, 60,
         24, BS_PUSHBUTTON},
        {"CopyButton", CopyButton, "Button", u8"复制文本", 225, 257, 60, 24,
         BS_PUSHBUTTON},
        {"ExitButton", ExitButton, "Button", u8"退出软件", 225, 286, 60, 24,
         BS_PUSHBUTTON},
        {"BrowserPanel", BrowserPanel, "AtlAxWin", nullptr, 5, 315, 280, 55,
         WS_VSCROLL | WS_HSCROLL},
    };
    int32_t id = MainWindow->id;
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        const ControlObject* object = row.object;
        ++id;  // ids follow the creation order, the main window's first
        EXPECT_EQ(object->id, id);
        HWND control = GetDlgItem(Main(), id);
        ASSERT_EQ(control, Of(object));
        EXPECT_EQ(GetParent(control), Main());
        EXPECT_STRCASEEQ(ClassNameOf(control).c_str(), row.windowClass);
        if (row.caption)
            EXPECT_EQ(TextOf(control), Gbk(row.caption));
        else
            EXPECT_TRUE(WideTextOf(control) == ProgramPageAddress());
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, row.left);
        EXPECT_EQ(r.top, row.top);
        EXPECT_EQ(r.right - r.left, row.width);
        EXPECT_EQ(r.bottom - r.top, row.height);
        LONG style = GetWindowLongA(control, GWL_STYLE);
        EXPECT_EQ(style & row.style, row.style) << std::hex << style;
        EXPECT_TRUE(style & WS_VISIBLE);
    }
    EXPECT_EQ(RegistryCount(ControlRegistry), id);
    EXPECT_EQ(GetWindowLongA(Of(SurnameBox), GWL_STYLE) & ES_MULTILINE, 0);
    EXPECT_EQ(GetWindowLongA(Of(BrowserPanel), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(MainFormTest, StartsWithTheHeaderTwentyAndMaleChecked)
{
    EXPECT_EQ(TextOf(Of(NameListBox)), header);
    EXPECT_EQ(TextOf(Of(CountBox)), "20");
    EXPECT_EQ(TextOf(Of(SurnameBox)), "");
    EXPECT_TRUE(MaleRadio->Checked());
    EXPECT_FALSE(FemaleRadio->Checked());
    EXPECT_EQ(ArrayElementCount(Surnames), 486);
}

TEST_F(MainFormTest, GenerateAppendsTwentyMaleNamesWithDrawnSurnames)
{
    Click(GenerateButton);
    std::vector<std::string> names = LinesAfterHeader(TextOf(Of(NameListBox)));
    ASSERT_EQ(names.size(), 20u);
    for (const std::string& name : names) ExpectName(name, MaleGivenChars, "");
    Click(GenerateButton);
    std::vector<std::string> more = LinesAfterHeader(TextOf(Of(NameListBox)));
    ASSERT_EQ(more.size(), 40u);
    EXPECT_TRUE(std::equal(names.begin(), names.end(), more.begin())) << "a batch goes after what was there";
}

TEST_F(MainFormTest, TheFemaleButtonSwitchesTheTableAndASurnameStartsEveryName)
{
    Click(FemaleRadio);
    EXPECT_TRUE(FemaleRadio->Checked());
    EXPECT_FALSE(MaleRadio->Checked()) << "one group: the system clears the other button";
    Type(SurnameBox, Gbk(u8"欧阳"));
    Type(CountBox, "7");
    Click(GenerateButton);
    std::vector<std::string> names = LinesAfterHeader(TextOf(Of(NameListBox)));
    ASSERT_EQ(names.size(), 7u);
    for (const std::string& name : names) {
        EXPECT_EQ(name.size(), 8u);
        ExpectName(name, FemaleGivenChars, Gbk(u8"欧阳"));
    }
}

struct CountCase {
    const char8_t* count;
    int names;  // -1: the notice instead
};

TEST_F(MainFormTest, TheCountBoxDecidesTheBatch)
{
    static const CountCase cases[] = {
        {u8"0", -1}, {u8"abc", -1}, {u8"", -1}, {u8"-1", -1}, {u8"-20", -1}, {u8"２", 2}, {u8"3", 3},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.count)));
        Type(NameListBox, header);
        Type(CountBox, Gbk(c.count));
        FatalCapture capture;
        Click(GenerateButton);
        std::vector<std::string> names = LinesAfterHeader(TextOf(Of(NameListBox)));
        if (c.names < 0) {
            ASSERT_EQ(capture.boxes().size(), 1u);
            EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONINFORMATION, Gbk(u8"起名数量不对啦，请检查。")));
            EXPECT_TRUE(names.empty());
        } else {
            EXPECT_TRUE(capture.boxes().empty());
            EXPECT_EQ(names.size(), static_cast<size_t>(c.names));
        }
    }
}

// Counts the messages sent to a window, on this thread, that change its text, while it lives.
class TextChanges {
public:
    explicit TextChanges(HWND window) : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &Record, nullptr, GetCurrentThreadId()))
    {
        window_ = window;
        count_ = 0;
        EXPECT_NE(hook_, nullptr);
    }
    ~TextChanges() { UnhookWindowsHookEx(hook_); }
    TextChanges(const TextChanges&) = delete;
    TextChanges& operator=(const TextChanges&) = delete;
    int count() const { return count_; }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && sent->hwnd == window_ && (sent->message == EM_REPLACESEL || sent->message == WM_SETTEXT)) ++count_;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline HWND window_ = nullptr;
    static inline int count_ = 0;
    HHOOK hook_;
};

// A count beyond what the list can hold: the notice at once, nothing appended, the list as it was.
TEST_F(MainFormTest, ACountThatCannotFitKeepsTheListAndSaysSo)
{
    {
        TextChanges appends(Of(NameListBox));
        Click(GenerateButton);
        ASSERT_GT(appends.count(), 0) << "the watch sees a batch go in";
    }
    const std::string before = TextOf(Of(NameListBox));
    for (const char* count : {"2147483647", "99999999999"}) {
        SCOPED_TRACE(count);
        Type(CountBox, count);
        FatalCapture capture;
        TextChanges appends(Of(NameListBox));
        Click(GenerateButton);
        EXPECT_EQ(appends.count(), 0) << "nothing is appended";
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONWARNING,
                             testing::StartsWith(Gbk(u8"姓名列表会太长啦，这次最多还能起 "))));
        EXPECT_TRUE(TextOf(Of(NameListBox)) == before);
    }
}

// A list box that refuses the batch (its limit lowered for real) keeps its text, and says so.
TEST_F(MainFormTest, ARefusedBatchKeepsTheListAndSaysSo)
{
    Click(GenerateButton);
    const std::string before = TextOf(Of(NameListBox));
    SendMessageA(Of(NameListBox), EM_SETLIMITTEXT, before.size() + 10, 0);
    FatalCapture capture;
    Click(GenerateButton);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONWARNING, Gbk(u8"姓名列表放不下这批姓名啦，列表保持原样。")));
    EXPECT_TRUE(TextOf(Of(NameListBox)) == before);
}

// A batch whose memory cannot be had (the address space taken for real) makes nothing: the
// warning in the voice of the count notice, the list byte for byte as it was.
TEST_F(MainFormTest, ABatchWhoseMemoryCannotBeHadKeepsTheListAndSaysSo)
{
    Type(NameListBox, Gbk(u8"姓名列表如下：\r\n张伟强\r\n"));
    const std::string before = TextOf(Of(NameListBox));
    Type(CountBox, "4000000");  // 40 MB, within the list's limit
    {
        AddressSpaceHog hog(16 << 20);
        ASSERT_FALSE(AddressSpaceHog::CanReserve(16 << 20));
        FatalCapture capture;
        Click(GenerateButton);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONWARNING,
                             Gbk(u8"内存不够放下这批姓名啦，请少起一些，列表保持原样。")));
    }
    EXPECT_TRUE(TextOf(Of(NameListBox)) == before);
}

// A last line typed without its line break keeps its own line: the batch starts on the next.
TEST_F(MainFormTest, ATypedLastLineStaysWhole)
{
    struct Case {
        const char* name;
        const char8_t* list;
    };
    static const Case cases[] = {
        {"a typed name", u8"姓名列表如下：\r\n张三"},
        {"the header without its line break", u8"姓名列表如下："},
        {"only a name", u8"李四"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string typed = Gbk(c.list);
        Type(NameListBox, typed);
        Type(CountBox, "5");
        Click(GenerateButton);
        // The typed text, a line break, then the batch from the header's place on.
        const std::string list = TextOf(Of(NameListBox));
        ASSERT_EQ(list.substr(0, typed.size() + 2), typed + "\r\n");
        const std::vector<std::string> names = LinesAfterHeader(header + list.substr(typed.size() + 2));
        ASSERT_EQ(names.size(), 5u);
        for (const std::string& name : names) ExpectName(name, MaleGivenChars, "");
    }
    // An empty list and one ending in a line break get none.
    for (const char* list : {"", "abc\r\n"}) {
        SCOPED_TRACE(list);
        Type(NameListBox, list);
        Type(CountBox, "1");
        Click(GenerateButton);
        const std::string text = TextOf(Of(NameListBox));
        EXPECT_EQ(text.substr(0, std::strlen(list)), list);
        EXPECT_NE(text.substr(std::strlen(list), 2), "\r\n");
    }
}

// Each batch is seen from its first line; clearing shows the header at the top.
TEST_F(MainFormTest, TheNewBatchIsInViewAndClearingShowsTheHeader)
{
    HWND list = Of(NameListBox);
    Type(CountBox, "100");
    Click(GenerateButton);
    EXPECT_EQ(FirstVisibleLineOf(list), 1);
    Type(CountBox, "20");
    Click(GenerateButton);
    EXPECT_LE(FirstVisibleLineOf(list), 101);
    EXPECT_GE(LastVisibleLineOf(list), 120);
    Type(CountBox, "100");
    Click(GenerateButton);
    EXPECT_EQ(FirstVisibleLineOf(list), 121);
    Click(ClearButton);
    EXPECT_EQ(FirstVisibleLineOf(list), 0);
}

std::vector<std::string> titlesSeen;
void CALLBACK RecordTitle(HWND window, UINT, UINT_PTR, DWORD)
{
    const std::string title = WindowTextOf(window);
    if (titlesSeen.empty() || titlesSeen.back() != title) titlesSeen.push_back(title);
}

// A long batch shows its progress in the title and gives the title back; Esc stops it after
// whole names; the next press works as ever.
TEST_F(MainFormTest, ALongBatchShowsProgressInTheTitleAndEscStopsIt)
{
    titlesSeen.clear();
    const UINT_PTR timer = SetTimer(Main(), 1, 100, &RecordTitle);
    Type(CountBox, "150000");
    PostMessageA(Of(CountBox), WM_KEYDOWN, VK_ESCAPE, 0);
    Click(GenerateButton);
    KillTimer(Main(), timer);
    EXPECT_EQ(TextOf(Main()), Gbk(u8"Tovira --  专业起名工具")) << "the title is back";
    ASSERT_FALSE(titlesSeen.empty());
    const std::string progress = Gbk(u8"正在添加姓名… ");
    EXPECT_EQ(titlesSeen[0].rfind(progress, 0), 0u) << Utf8(titlesSeen[0]);
    EXPECT_EQ(titlesSeen[0].back(), '%');
    const std::vector<std::string> stopped = LinesAfterHeader(TextOf(Of(NameListBox)));
    EXPECT_GT(stopped.size(), 0u);
    EXPECT_LT(stopped.size(), 150000u);
    for (size_t i = 0; i < stopped.size(); i += 997) ExpectName(stopped[i], MaleGivenChars, "");
    ExpectName(stopped.back(), MaleGivenChars, "");

    Type(CountBox, "20");
    Click(GenerateButton);
    EXPECT_EQ(LinesAfterHeader(TextOf(Of(NameListBox))).size(), stopped.size() + 20);
}

// Tab into a box: the count box (as the surname box) has its whole text selected, so typing
// replaces it; the list gets nothing selected, so the next key cannot replace the whole list.
TEST_F(MainFormTest, TabSelectsTheCountsTextAndNothingOfTheList)
{
    Click(GenerateButton);
    SetForegroundWindow(Main());
    auto tabFrom = [&](const ControlObject* from) {
        SetFocus(Of(from));
        MSG tab{Of(from), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        EXPECT_TRUE(HandleDialogKeys(tab));
    };
    auto selection = [](HWND box) {
        DWORD start = 0, end = 0;
        SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return std::make_pair(start, end);
    };
    tabFrom(MaleRadio);
    ASSERT_EQ(GetFocus(), Of(CountBox));
    EXPECT_EQ(selection(Of(CountBox)), std::make_pair(DWORD(0), DWORD(2))) << "all of \"20\"";

    SendMessageA(Of(NameListBox), EM_SETSEL, 0, -1);  // even a selection made before goes
    SendMessageA(Of(NameListBox), EM_SETSEL, 5, 5);
    tabFrom(ExitButton);
    ASSERT_EQ(GetFocus(), Of(NameListBox));
    const auto [start, end] = selection(Of(NameListBox));
    EXPECT_EQ(start, end) << "nothing selected";
    EXPECT_EQ(end, 5u) << "the caret where it was";
}

// The tab order is the on-screen order, the list last, one stop for the radio group (the checked
// button); Enter presses the focused push button, or else makes names.
TEST_F(MainFormTest, TabGoesThroughTheControlsInScreenOrder)
{
    auto order = [&] {
        std::vector<const ControlObject*> stops;
        HWND at = nullptr;
        for (int i = 0; i < 12; ++i) {
            at = GetNextDlgTabItem(Main(), at, FALSE);
            const std::vector<const ControlObject*> controls = {SurnameBox,   MaleRadio,      FemaleRadio,
                                                                CountBox,     ClearButton,    GenerateButton,
                                                                CopyButton,   ExitButton,     NameListBox};
            for (const ControlObject* object : controls)
                if (Of(object) == at) stops.push_back(object);
            if (stops.size() > 1 && stops.back() == stops.front()) break;
        }
        return stops;
    };
    const std::vector<const ControlObject*> male = {SurnameBox, MaleRadio, CountBox, ClearButton, GenerateButton,
                                                    CopyButton, ExitButton, NameListBox, SurnameBox};
    EXPECT_EQ(order(), male);
    Click(FemaleRadio);
    const std::vector<const ControlObject*> female = {SurnameBox, FemaleRadio, CountBox, ClearButton, GenerateButton,
                                                      CopyButton, ExitButton, NameListBox, SurnameBox};
    EXPECT_EQ(order(), female);
    EXPECT_EQ(GetNextDlgGroupItem(Main(), Of(FemaleRadio), FALSE), Of(MaleRadio)) << "arrows stay in the group";
    EXPECT_EQ(GetNextDlgGroupItem(Main(), Of(MaleRadio), TRUE), Of(FemaleRadio));

    SetFocus(Of(CountBox));
    EXPECT_EQ(LOWORD(SendMessageA(Main(), DM_GETDEFID, 0, 0)), GenerateButton->id);
    EXPECT_EQ(HIWORD(SendMessageA(Main(), DM_GETDEFID, 0, 0)), DC_HASDEFID);
    SetFocus(Of(ClearButton));
    EXPECT_EQ(LOWORD(SendMessageA(Main(), DM_GETDEFID, 0, 0)), ClearButton->id);
}

TEST_F(MainFormTest, ClearThenCopyPutsExactlyTheHeaderOnTheClipboard)
{
    Click(GenerateButton);
    Type(NameListBox, header + "typed by hand");
    Click(ClearButton);
    EXPECT_EQ(TextOf(Of(NameListBox)), header);
    FatalCapture capture;
    Click(CopyButton);
    EXPECT_EQ(ClipboardText(), header);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONINFORMATION, Gbk(u8"姓名列表已经复制到剪辑板。")));
}

TEST_F(MainFormTest, CopyTakesTheWholeListAsItStands)
{
    Click(GenerateButton);
    std::string list = TextOf(Of(NameListBox));
    FatalCapture capture;
    Click(CopyButton);
    EXPECT_EQ(ClipboardText(), list);
    EXPECT_TRUE(ClipboardUnicodeText() == WideFromGbk(list));
    EXPECT_EQ(ClipboardLocale(), 0x0804u);
    EXPECT_EQ(ClipboardOwnerProcess(), GetCurrentProcessId());
}

// The window's own UTF-16 is what the clipboard's Unicode form holds: a character the GBK text
// cannot hold stays there, and is "?" in CF_TEXT, as Windows writes it for a GBK reader.
TEST_F(MainFormTest, CopyKeepsACharacterWithoutAGbkFormInTheUnicodeForm)
{
    const std::wstring list = WideOfGbk(header) + L"\u674E\U00020000\u5F3A\r\n\uD55C\r\n";
    SetWindowTextW(Of(NameListBox), list.c_str());
    FatalCapture capture;
    Click(CopyButton);
    EXPECT_TRUE(ClipboardUnicodeText() == list);
    EXPECT_EQ(ClipboardText(), header + Gbk(u8"李?强\r\n?\r\n"));
    EXPECT_EQ(ClipboardLocale(), 0x0804u);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].text, Gbk(u8"姓名列表已经复制到剪辑板。"));
}

// A typed surname with a character the tool cannot use: a notice that names it, and nothing made.
TEST_F(MainFormTest, ASurnameWithACharacterOutsideGbkIsNamedAndNothingIsMade)
{
    struct Case {
        const char* what;
        std::wstring typed;
        std::wstring named;  // as the notice shows it, with its code
    };
    const Case cases[] = {
        {"extension B", L"\U00020000", L"\U00020000\u201D\uFF08U+20000"},
        {"after a GBK character", L"\u6B27\U0001F600", L"\U0001F600\u201D\uFF08U+1F600"},
        {"Hangul", L"\uD55C", L"\uD55C\u201D\uFF08U+D55C"},
    };
    Click(GenerateButton);
    const std::wstring before = WideTextOf(Of(NameListBox));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "姓氏里的“X”（U+XXXX）不在本工具的字库里，请换一个字吧。"
        ExpectSurnameRefused(c.typed,
                             L"\u59D3\u6C0F\u91CC\u7684\u201C" + c.named +
                                 L"\uFF09\u4E0D\u5728\u672C\u5DE5\u5177\u7684\u5B57\u5E93\u91CC"
                                 L"\uFF0C\u8BF7\u6362\u4E00\u4E2A\u5B57\u5427\u3002",
                             before);
    }
}

// A tab, a line break or another control character in the surname, as another program's
// WM_SETTEXT or a paste puts it there, would split every name's line: a notice names it by its
// name and code, and nothing is made. Blanks are no such character.
TEST_F(MainFormTest, ASurnameWithAControlCharacterIsNamedAndNothingIsMade)
{
    struct Case {
        const char* what;
        std::wstring typed;
        const wchar_t* named;  // "姓氏里有X（U+XXXX），请删去它再生成。"
    };
    const Case cases[] = {
        {"a tab", L"\u738B\t", L"\u5236\u8868\u7B26\uFF08U+0009"},
        {"a line break", L"\u738B\r\n\u674E", L"\u56DE\u8F66\u7B26\uFF08U+000D"},
        {"a line feed alone", L"\u738B\n", L"\u6362\u884C\u7B26\uFF08U+000A"},
        {"another C0 control", L"\x01\u738B", L"\u63A7\u5236\u5B57\u7B26\uFF08U+0001"},
        {"DEL", L"\u738B\x7F", L"\u63A7\u5236\u5B57\u7B26\uFF08U+007F"},
        {"a C1 control", L"\u738B\x85", L"\u63A7\u5236\u5B57\u7B26\uFF08U+0085"},
        {"the last C1 control", L"\x9F", L"\u63A7\u5236\u5B57\u7B26\uFF08U+009F"},
        {"the line separator", L"\u738B\u2028", L"\u884C\u5206\u9694\u7B26\uFF08U+2028"},
        {"the paragraph separator", L"\u2029\u738B", L"\u6BB5\u5206\u9694\u7B26\uFF08U+2029"},
    };
    Click(GenerateButton);
    const std::wstring before = WideTextOf(Of(NameListBox));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSurnameRefused(c.typed,
                             std::wstring(L"\u59D3\u6C0F\u91CC\u6709") + c.named +
                                 L"\uFF09\uFF0C\u8BF7\u5220\u53BB\u5B83\u518D\u751F\u6210\u3002",
                             before);
    }
    // Blanks, ASCII and ideographic, stay as a stored list may hold them: names are made.
    for (const wchar_t* blanks : {L"\u738B ", L"\u3000\u738B"}) {
        SetWindowTextW(Of(SurnameBox), blanks);
        FatalCapture capture;
        Click(GenerateButton);
        EXPECT_TRUE(capture.boxes().empty()) << capture.boxes()[0].text;
        EXPECT_GT(WideTextOf(Of(NameListBox)).size(), before.size());
        Click(ClearButton);
    }
}

// Watches every window this thread creates while the form is built.
struct Creation {
    std::string windowClass;
    int32_t surnames;
    bool iconSet;
};
std::vector<Creation> creations;

LRESULT CALLBACK RecordCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        bool named = HIWORD(reinterpret_cast<uintptr_t>(create->lpszClass)) != 0;
        std::string name = named ? create->lpszClass : "#atom";
        // Under the manifest's Common Controls 6 the class comes by its versioned name, "6.0.…!Edit".
        name = name.substr(name.find('!') + 1);
        // The form's windows only: the system makes helper windows of its own (an IME window).
        if (name == "MyWindow" || create->style & WS_CHILD) {
            bool iconSet = MainWindowHandle && SendMessageA(AsWindow(MainWindowHandle), WM_GETICON, ICON_BIG, 0);
            creations.push_back({name, ArrayElementCount(Surnames), iconSet});
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The window shows with its eleven controls; the browser panel follows with the first messages
// the loop handles, at its place, with its address, last in the tab order.
class FormBeforeItsPanel : public BuiltForm {
protected:
    void SetUp() override
    {
        PrepareStartUp();
        ASSERT_TRUE(CreateMainForm());
    }
};

TEST_F(FormBeforeItsPanel, ThePanelComesWithTheFirstMessagesHandled)
{
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_NE(Of(CopyButton), nullptr);
    EXPECT_TRUE(IsWindowVisible(Of(ExitButton)));
    EXPECT_EQ(BrowserPanel->handle, 0) << "made before the window showed";
    HandleQueuedMessages();
    ASSERT_NE(BrowserPanel->handle, 0);
    EXPECT_EQ(GetParent(Of(BrowserPanel)), Main());
    EXPECT_TRUE(WideTextOf(Of(BrowserPanel)) == ProgramPageAddress());
    EXPECT_EQ(GetWindow(Of(NameListBox), GW_HWNDNEXT), Of(BrowserPanel)) << "last in the tab order";
    RECT r{};
    GetWindowRect(Of(BrowserPanel), &r);
    MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 315);
}

class FormCreationOrder : public BuiltForm {
protected:
    void SetUp() override
    {
        PrepareStartUp();
        creations.clear();
        HHOOK hook = SetWindowsHookExA(WH_CBT, &RecordCreation, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
        bool built = CreateMainForm();
        HandleQueuedMessages();
        UnhookWindowsHookEx(hook);
        ASSERT_TRUE(built);
    }
};

TEST_F(FormCreationOrder, TheTablesAndTheIconComeBeforeTheFirstControl)
{
    ASSERT_GE(creations.size(), 13u);
    EXPECT_EQ(creations[0].windowClass, "MyWindow");
    EXPECT_EQ(creations[0].surnames, 0) << "the tables are loaded in the window's creation event";
    EXPECT_STRCASEEQ(creations[1].windowClass.c_str(), "Edit");
    for (size_t i = 1; i < creations.size(); ++i) {
        SCOPED_TRACE(creations[i].windowClass);
        EXPECT_EQ(creations[i].surnames, 486);
        EXPECT_TRUE(creations[i].iconSet);
    }
}

}  // namespace
