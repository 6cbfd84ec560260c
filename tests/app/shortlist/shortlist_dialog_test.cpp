// The shortlist on the built form: keeping from the caret's line and from a selection, 名字详情's
// 加入候选, and the 候选名单 dialog with its real list view: its columns and cells, sorting by a
// click on a heading, removal and undo from the keyboard, Ctrl+A and Ctrl+C on the real clipboard,
// Enter into 名字详情, the comparison, and both exports in real files.
#include "app/shortlist/shortlist_dialog.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "app/report/name_report_dialog.h"
#include "app/report/name_report_item.h"
#include "app/save/save_list.h"
#include "app/shortlist/comparison_dialog.h"
#include "app/shortlist/export_formats.h"
#include "app/shortlist/keep_line.h"
#include "app/shortlist/name_comparison.h"
#include "app/shortlist/shortlist_commands.h"
#include "app/shortlist/shortlist_export.h"
#include "app/shortlist/shortlist_file.h"
#include "app/shortlist/shortlist_table.h"
#include "gui/core/pending_exception.h"
#include "gui/menus/control_shortcuts.h"
#include "namegen/calendar/birth_moment.h"
#include "namegen/report/name_report.h"
#include "namegen/report/report_rows.h"
#include "runtime/fatal/system_seam.h"
#include "support/built_form.h"
#include "support/clipboard_contents.h"
#include "support/dialog_steps.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/kept_names.h"
#include "support/scratch_folder.h"
#include "support/system_paths.h"
#include "support/window_texts.h"

namespace {

const std::wstring Title = L"候选名单";
const std::wstring ReportTitle = L"名字详情";
const std::wstring ComparisonTitle = L"比较候选名字";

// A list view's cell as the list view itself has it shown: it holds no rows of its own
// (LVS_OWNERDATA, for which Microsoft documents no LVM_GETITEMTEXT), so the cell is asked of its
// parent with the LVN_GETDISPINFOW the list view sends to draw it.
std::wstring CellOf(HWND list, int row, int column)
{
    std::wstring text(1024, L'\0');
    NMLVDISPINFOW request{};
    request.hdr.hwndFrom = list;
    request.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
    request.hdr.code = LVN_GETDISPINFOW;
    request.item.mask = LVIF_TEXT;
    request.item.iItem = row;
    request.item.iSubItem = column;
    request.item.pszText = text.data();
    request.item.cchTextMax = static_cast<int>(text.size());
    SendMessageW(GetParent(list), WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
    text.resize(wcslen(text.c_str()));
    return text;
}

// The file of the module that holds the window's class procedure, in lower case.
std::wstring ClassModuleFile(HWND window)
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(GetClassLongPtrW(window, GCLP_WNDPROC)), &module);
    std::wstring file = ModulePath(module);
    CharLowerBuffW(file.data(), static_cast<DWORD>(file.size()));
    return file;
}

int RowCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// The first column of every row, in UTF-8.
std::vector<std::string> Column(HWND list, int column = 0)
{
    std::vector<std::string> cells;
    for (int row = 0; row < RowCount(list); ++row) cells.push_back(Utf8(GbkOfWide(CellOf(list, row, column))));
    return cells;
}

std::vector<int> Selected(HWND list)
{
    std::vector<int> rows;
    for (int row = -1; (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
        rows.push_back(row);
    return rows;
}

void SelectRows(HWND list, const std::vector<int>& rows)
{
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    for (int row : rows) {
        item.state = LVIS_SELECTED | (row == rows.front() ? LVIS_FOCUSED : 0);
        SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
}

// A click on a column's heading, as the mouse gives it to the header control, the list scrolled
// first where the heading is out of view, as a person scrolls to it.
void ClickHeading(HWND list, int column)
{
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT rect{};
    ASSERT_TRUE(SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&rect)));
    // The header reaches as far as the list shows: past its right edge the list is scrolled on.
    RECT shown{};
    GetClientRect(header, &shown);
    if (rect.right > shown.right) SendMessageW(list, LVM_SCROLL, rect.right - shown.right, 0);
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(header, WM_LBUTTONUP, 0, at);
}

// Ctrl held while key is pressed in the focused control; let go by the next step.
BYTE savedKeys[256];
void PressWithControl(HWND dialog, WPARAM key)
{
    BYTE keys[256] = {};
    GetKeyboardState(savedKeys);
    std::copy(std::begin(savedKeys), std::end(savedKeys), keys);
    keys[VK_CONTROL] = 0x80;
    keys[VK_LCONTROL] = 0x80;
    SetKeyboardState(keys);
    PressDialogKey(dialog, key);
}
void LetGoOfControl() { SetKeyboardState(savedKeys); }

class Shortlist : public FormWithNothingStored {
protected:
    void SetUp() override
    {
        path_ = ShortlistPath();
        folder_ = path_.substr(0, path_.find_last_of(L'\\'));
        Clean();
        FormWithNothingStored::SetUp();
        LoadShortlist();
    }
    void TearDown() override
    {
        FormWithNothingStored::TearDown();
        Clean();
    }
    void Clean() const { RemoveShortlistFolder(folder_); }

    void PutList(const std::wstring& text, size_t from, size_t to)
    {
        SetWindowTextW(Of(NameListBox), text.c_str());
        SendMessageW(Of(NameListBox), EM_SETSEL, from, to);
    }
    void PutCaret(const std::wstring& text, const std::wstring& at)
    {
        const size_t found = text.find(at);
        ASSERT_NE(found, std::wstring::npos);
        PutList(text, found, found);
    }
    std::string TitleNow() const { return Utf8(WindowTextOf(Main())); }
    std::string KeepLine() const
    {
        const std::string title = TitleNow();
        const std::string dash = Spelled(u8" — ");
        const size_t at = title.find(dash);
        return at == std::string::npos ? "(no line)" : title.substr(at + dash.size());
    }

    void KeepThese(std::initializer_list<std::pair<const char8_t*, const char8_t*>> names)
    {
        std::vector<KeptName> kept;
        for (const auto& [name, verse] : names) kept.push_back({Gbk(name), Gbk(verse)});
        KeepNames(kept);
    }

    void RunDialog(std::vector<DialogStep> planned)
    {
        const size_t count = planned.size();
        const DialogStepsRun run =
            RunDialogSteps(Title, [this] { SendMessageW(Main(), WM_SYSCOMMAND, ShortlistCommand, 0); }, std::move(planned));
        RethrowPendingException();
        EXPECT_EQ(run.stepsRun, count) << "the dialog closed before every step ran";
        EXPECT_FALSE(run.leftOpen) << "the dialog stayed open after the last step";
    }

    std::wstring path_;
    std::wstring folder_;
};

const wchar_t ListText[] = L"姓名列表如下：\r\n"
                           L"张伟\tzhāng wěi\r\n"
                           L"李明月\tlǐ míngyuè\t《静夜思》李白 床前明月光, 疑是\"地上\"霜\r\n"
                           L"\r\n"
                           L"我们喜欢的, 还要再想\r\n"
                           L"欧阳娜娜\t《诗经·小雅》娜娜\r\n";

TEST_F(Shortlist, TheItemsFollowTheSaveAndCtrlKAndCtrlLAreTheirShortcuts)
{
    HMENU menu = Menu();
    const int count = GetMenuItemCount(menu);
    EXPECT_EQ(GetMenuItemID(menu, count - 3), SaveListCommand);
    EXPECT_EQ(GetMenuItemID(menu, count - 2), KeepNamesCommand);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), ShortlistCommand);
    EXPECT_EQ(MenuItemText(menu, KeepNamesCommand, MF_BYCOMMAND), L"加入候选(&K)\tCtrl+K");
    EXPECT_EQ(MenuItemText(menu, ShortlistCommand, MF_BYCOMMAND), L"候选名单(&L)…\tCtrl+L");

    PutCaret(ListText, L"张伟");
    CtrlHeld ctrl;
    const bool shortcut = RunControlShortcut(MSG{Of(SurnameBox), WM_KEYDOWN, 'K', 1, 0, {}});
    ctrl.Release();
    RethrowPendingException();
    EXPECT_TRUE(shortcut);
    EXPECT_EQ(NamesOf(KeptNames()), Spelled({u8"张伟"}));
}

TEST_F(Shortlist, KeepingFromTheCaretAndFromASelectionTwiceWithTheVerses)
{
    struct Step {
        const char* what;
        const wchar_t* caretAt;  // null: the selection from..to below
        size_t from, to;
        const char8_t* line;
        std::initializer_list<const char8_t*> names;
    };
    const std::wstring list = ListText;
    const size_t all = list.size();
    const size_t secondLine = list.find(L"张伟");
    const Step steps[] = {
        {"the caret on a line with a verse", L"明月", 0, 0, u8"候选名单：加入 1 个", {u8"李明月"}},
        {"the same line again", L"李明月", 0, 0, u8"候选名单：1 个已在名单里", {u8"李明月"}},
        {"the heading", L"如下", 0, 0, u8"候选名单：这一行没有名字", {u8"李明月"}},
        // From inside the second line to inside the last: every line the selection touches.
        {"a selection", nullptr, secondLine + 1, all - 3, u8"候选名单：加入 2 个，1 个已在名单里，跳过 1 行（不是能读的名字）",
         {u8"李明月", u8"张伟", u8"欧阳娜娜"}},
        {"the whole list again", nullptr, 0, all, u8"候选名单：3 个已在名单里，跳过 1 行（不是能读的名字）",
         {u8"李明月", u8"张伟", u8"欧阳娜娜"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.caretAt) PutCaret(list, step.caretAt);
        else PutList(list, step.from, step.to);
        SendMessageW(Main(), WM_SYSCOMMAND, KeepNamesCommand, 0);
        RethrowPendingException();
        EXPECT_EQ(KeepLine(), Spelled(step.line));
        EXPECT_EQ(NamesOf(KeptNames()), Spelled(step.names));
    }
    const std::vector<KeptName> expected = {{Gbk(u8"李明月"), Gbk(u8"《静夜思》李白 床前明月光, 疑是\"地上\"霜")},
                                            {Gbk(u8"张伟"), ""},
                                            {Gbk(u8"欧阳娜娜"), Gbk(u8"《诗经·小雅》娜娜")}};
    EXPECT_EQ(FileBytes(path_).value_or(""), ShortlistBytes(expected));
    EXPECT_EQ(list, WideTextOf(Of(NameListBox))) << "the list never changes";
}

TEST_F(Shortlist, TheKeepLineStandsInTheTitleBesideItsOwnAndOnlyOnce)
{
    const std::wstring own = WideTextOf(Main());
    PutCaret(ListText, L"张伟");
    SendMessageW(Main(), WM_SYSCOMMAND, KeepNamesCommand, 0);
    SendMessageW(Main(), WM_SYSCOMMAND, KeepNamesCommand, 0);
    EXPECT_EQ(WideTextOf(Main()), own + L" — 候选名单：1 个已在名单里") << "one line, the last keep's";
}

// The line goes by itself, as a person sees it go: the messages are handled until the title is the
// window's own again (KeepLineMilliseconds, with room for a loaded machine).
TEST_F(Shortlist, TheKeepLineLeavesTheTitleByItself)
{
    const std::wstring own = WideTextOf(Main());
    PutCaret(ListText, L"张伟");
    SendMessageW(Main(), WM_SYSCOMMAND, KeepNamesCommand, 0);
    ASSERT_NE(WideTextOf(Main()), own);
    const DWORD started = GetTickCount();
    while (WideTextOf(Main()) != own && GetTickCount() - started < KeepLineMilliseconds + 15000) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    EXPECT_EQ(WideTextOf(Main()), own);
    EXPECT_GE(GetTickCount() - started, KeepLineMilliseconds - 500) << "gone before it could be read";
}

TEST_F(Shortlist, TheReportsKeepButtonKeepsTheNameItShowsWithTheCaretLinesVerse)
{
    PutCaret(ListText, L"李明月");
    const DialogStepsRun run = RunDialogSteps(
        ReportTitle, [this] { SendMessageW(Main(), WM_SYSCOMMAND, NameReportCommand, 0); },
        {[](HWND dialog) {
             ASSERT_NE(dialog, nullptr);
             HWND keep = GetDlgItem(dialog, ReportKeepButton);
             ASSERT_NE(keep, nullptr);
             EXPECT_EQ(WideTextOf(keep), L"加入候选(&K)");
             SendMessageW(keep, BM_CLICK, 0, 0);
             EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ReportCopyOutcome)), L"“李明月”已加入候选名单。");
             SendMessageW(keep, BM_CLICK, 0, 0);
             EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ReportCopyOutcome)), L"“李明月”已在候选名单里。");
             // Another name typed and shown: that one is kept, without the caret line's verse.
             SetWindowTextW(GetDlgItem(dialog, ReportNameBox), L"王芳");
             SendMessageW(dialog, WM_COMMAND, IDOK, 0);
             SendMessageW(keep, BM_CLICK, 0, 0);
             PressDialogKey(dialog, VK_ESCAPE);
         }});
    RethrowPendingException();
    EXPECT_EQ(run.stepsRun, 1u);
    const std::vector<KeptName> expected = {{Gbk(u8"李明月"), Gbk(u8"《静夜思》李白 床前明月光, 疑是\"地上\"霜")},
                                            {Gbk(u8"王芳"), ""}};
    EXPECT_EQ(KeptNames(), expected);
}

TEST_F(Shortlist, TheDialogIsModalWithARealListViewOfTheColumnsAndEveryCellFromTheReport)
{
    KeepThese({{u8"张伟", u8""}, {u8"李明月", u8"《静夜思》床前明月光"}, {u8"欧阳娜娜", u8""}});
    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), Main());
        EXPECT_FALSE(IsWindowEnabled(Main())) << "not modal";
        EXPECT_TRUE(IsWindowUnicode(dialog));
        HWND list = GetDlgItem(dialog, ShortlistList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(ClassNameOf(list), "SysListView32");
        EXPECT_EQ(GetWindowLongW(list, GWL_STYLE) & LVS_TYPEMASK, static_cast<LONG>(LVS_REPORT));
        const LRESULT extended = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
        EXPECT_EQ(extended & LVS_EX_FULLROWSELECT, static_cast<LRESULT>(LVS_EX_FULLROWSELECT));
        // Common controls 6, as the manifest asks: the class is the side-by-side assembly's. (Wine's
        // DLL there says 5.81 to DllGetVersion, so the assembly's folder is what is checked.)
        const std::wstring module = ClassModuleFile(list);
        EXPECT_NE(module.find(L"\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::wstring::npos)
            << GbkOfWide(module);
        EXPECT_EQ(GetFocus(), list);

        std::vector<std::wstring> headings;
        for (int column = 0;; ++column) {
            wchar_t text[64] = {};
            LVCOLUMNW heading{};
            heading.mask = LVCF_TEXT;
            heading.pszText = text;
            heading.cchTextMax = 64;
            if (!SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&heading))) break;
            headings.push_back(text);
        }
        // No birth is stored: no 补.
        const std::vector<std::wstring> expected = {L"姓名", L"拼音", L"康熙笔画", L"总格", L"数理", L"三才",
                                                    L"声调", L"谐音", L"常用", L"名字五行", L"出处"};
        EXPECT_EQ(headings, expected);

        ASSERT_EQ(RowCount(list), 3);
        EXPECT_EQ(Selected(list), std::vector<int>{0}) << "the first name selected";
        // 张伟 as the report has it (tests/namegen/report/name_report_test.cpp).
        const std::vector<std::wstring> zhang = {L"张伟", L"zhāng wěi", L"11 11", L"22", L"凶", L"木木木",
                                                 L"阴平 上声（平仄）", L"无", L"一级", L"伟 无（人）", L""};
        for (size_t column = 0; column < zhang.size(); ++column) {
            SCOPED_TRACE(column);
            EXPECT_EQ(CellOf(list, 0, static_cast<int>(column)), zhang[column]);
        }
        EXPECT_EQ(CellOf(list, 1, 10), L"《静夜思》床前明月光");
        EXPECT_EQ(CellOf(list, 2, 1), L"ōuyáng nànà");
        EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ShortlistOutcome)), L"候选名单里有 3 个名字。");
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    EXPECT_TRUE(IsWindowEnabled(Main()));
}

TEST_F(Shortlist, AClickOnAHeadingSortsByItAndASecondReverses)
{
    // Totals 5 (于丁), 21 (芮伟), 22 (张伟), 52 (欧阳娜娜): as numbers, not as text. 芮 (ruì) comes after 张 in GBK's
    // order and before it in the alphabet's.
    KeepThese({{u8"张伟", u8"《乙》"}, {u8"于丁", u8"《丙》"}, {u8"芮伟", u8"《甲》"}, {u8"欧阳娜娜", u8""}});
    std::vector<std::string> totals;
    RunDialog({[&](HWND dialog) {
                   HWND list = GetDlgItem(dialog, ShortlistList);
                   ClickHeading(list, 3);
                   totals = Column(list, 3);
                   EXPECT_EQ(Column(list), Spelled({u8"于丁", u8"芮伟", u8"张伟", u8"欧阳娜娜"}))
                       << testing::PrintToString(totals);
                   ClickHeading(list, 3);
                   EXPECT_EQ(Column(list), Spelled({u8"欧阳娜娜", u8"张伟", u8"芮伟", u8"于丁"}));
               },
               [&](HWND dialog) {
                   HWND list = GetDlgItem(dialog, ShortlistList);
                   ClickHeading(list, 0);
                   EXPECT_EQ(Column(list), Spelled({u8"欧阳娜娜", u8"芮伟", u8"于丁", u8"张伟"})) << "by pinyin";
                   ClickHeading(list, 0);
                   EXPECT_EQ(Column(list), Spelled({u8"张伟", u8"于丁", u8"芮伟", u8"欧阳娜娜"}));
                   ClickHeading(list, 10);
                   EXPECT_EQ(Column(list), Spelled({u8"欧阳娜娜", u8"于丁", u8"芮伟", u8"张伟"}))
                       << "by the verse's text: none first, then 丙 甲 乙 in GBK's order";
               },
               [&](HWND dialog) {
                   HWND list = GetDlgItem(dialog, ShortlistList);
                   // The selected name stays selected wherever the sort takes it.
                   SelectRows(list, {0});
                   ClickHeading(list, 3);
                   ASSERT_EQ(Selected(list).size(), 1u);
                   EXPECT_EQ(Utf8(GbkOfWide(CellOf(list, Selected(list)[0], 0))), Spelled(u8"欧阳娜娜"));
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
    EXPECT_EQ(totals, (std::vector<std::string>{"5", "21", "22", "52"}));
    EXPECT_EQ(NamesOf(KeptNames()), Spelled({u8"张伟", u8"于丁", u8"芮伟", u8"欧阳娜娜"})) << "the file keeps its order";
}

TEST_F(Shortlist, DelRemovesTheSelectedNamesAndCtrlZBringsThemBack)
{
    KeepThese({{u8"张伟", u8""}, {u8"李白", u8"《静夜思》"}, {u8"王芳", u8""}, {u8"赵云", u8""}});
    RunDialog({[&](HWND dialog) {
                   HWND list = GetDlgItem(dialog, ShortlistList);
                   SelectRows(list, {1, 3});
                   PressDialogKey(dialog, VK_DELETE);
               },
               [&](HWND dialog) {
                   HWND list = GetDlgItem(dialog, ShortlistList);
                   EXPECT_EQ(Column(list), Spelled({u8"张伟", u8"王芳"}));
                   EXPECT_EQ(NamesOf(ReadShortlistFile(path_).names), Spelled({u8"张伟", u8"王芳"}));
                   EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ShortlistOutcome)),
                             L"已删除 2 个名字，按 Ctrl+Z 或“撤销”可以找回。");
                   SelectRows(list, {0});
                   SendMessageW(GetDlgItem(dialog, ShortlistRemoveButton), BM_CLICK, 0, 0);
                   EXPECT_EQ(Column(list), Spelled({u8"王芳"}));
                   PressWithControl(dialog, 'Z');
               },
               [&](HWND dialog) {
                   LetGoOfControl();
                   HWND list = GetDlgItem(dialog, ShortlistList);
                   EXPECT_EQ(Column(list), Spelled({u8"张伟", u8"王芳"})) << "the last removal back";
                   EXPECT_EQ(Selected(list), std::vector<int>{0}) << "and selected";
                   SendMessageW(GetDlgItem(dialog, ShortlistUndoButton), BM_CLICK, 0, 0);
                   EXPECT_EQ(Column(list), Spelled({u8"张伟", u8"李白", u8"王芳", u8"赵云"}));
                   SendMessageW(GetDlgItem(dialog, ShortlistUndoButton), BM_CLICK, 0, 0);
                   EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ShortlistOutcome)), L"没有可以撤销的删除。");
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
    EXPECT_EQ(FileBytes(path_).value_or(""), ShortlistBytes({{Gbk(u8"张伟"), ""},
                                                             {Gbk(u8"李白"), Gbk(u8"《静夜思》")},
                                                             {Gbk(u8"王芳"), ""},
                                                             {Gbk(u8"赵云"), ""}}));
}

TEST_F(Shortlist, CtrlASelectsAllAndCtrlCCopiesTheRowsWithTheHeadingAsTabSeparatedText)
{
    KeepThese({{u8"张伟", u8""}, {u8"李明月", u8"《静夜思》床前明月光"}});
    RunDialog({[&](HWND dialog) { PressWithControl(dialog, 'A'); },
               [&](HWND dialog) {
                   LetGoOfControl();
                   EXPECT_EQ(Selected(GetDlgItem(dialog, ShortlistList)), (std::vector<int>{0, 1}));
                   PressWithControl(dialog, 'C');
               },
               [&](HWND dialog) {
                   LetGoOfControl();
                   ShortlistTable table;
                   table.Show(KeptNames());
                   const std::string expected = table.TabSeparated({0, 1});
                   EXPECT_EQ(Utf8(ClipboardText().value_or("(none)")), Utf8(expected));
                   EXPECT_TRUE(expected.starts_with(
                       Gbk(u8"姓名\t拼音\t康熙笔画\t总格\t数理\t三才\t声调\t谐音\t常用\t名字五行\t出处\r\n")));
                   EXPECT_NE(expected.find(Gbk(u8"\r\n张伟\tzhāng wěi\t11 11\t22\t凶\t木木木\t")), std::string::npos);
                   EXPECT_EQ(ClipboardUnicodeText().value_or(L""), WideOfGbk(expected));
                   EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ShortlistOutcome)), L"2 个名字已经复制到剪贴板。");
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
}

TEST_F(Shortlist, EnterOpensTheReportOnTheSelectedName)
{
    KeepThese({{u8"张伟", u8""}, {u8"李白", u8""}});
    RunDialog({[&](HWND dialog) {
                   SelectRows(GetDlgItem(dialog, ShortlistList), {1});
                   PressDialogKey(dialog, VK_RETURN);
               },
               [&](HWND) {
                   HWND report = FindWindowW(L"#32770", ReportTitle.c_str());
                   ASSERT_NE(report, nullptr) << "no 名字详情";
                   EXPECT_EQ(GetWindow(report, GW_OWNER), FindWindowW(L"#32770", Title.c_str()));
                   EXPECT_EQ(WideTextOf(GetDlgItem(report, ReportNameBox)), L"李白");
                   EXPECT_EQ(Utf8(WindowTextOf(GetDlgItem(report, ReportBox))), Utf8(KeptNameReport(Kept(u8"李白"), nullptr)));
                   PressDialogKey(report, VK_ESCAPE);
               },
               [&](HWND dialog) {
                   EXPECT_EQ(FindWindowW(L"#32770", ReportTitle.c_str()), nullptr);
                   ASSERT_NE(dialog, nullptr) << "back in 候选名单";
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
}

TEST_F(Shortlist, TheComparisonOfThreeNamesShowsAFactARowMarksWhereTheyDifferAndCopies)
{
    KeepThese({{u8"张伟", u8""}, {u8"张玮", u8""}, {u8"李白", u8""}, {u8"王芳", u8""}});
    const std::vector<KeptName> names = {Kept(u8"张伟"), Kept(u8"张玮"), Kept(u8"李白")};
    RunDialog({[&](HWND dialog) {
                   SelectRows(GetDlgItem(dialog, ShortlistList), {0});
                   SendMessageW(GetDlgItem(dialog, ShortlistCompareButton), BM_CLICK, 0, 0);
                   EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ShortlistOutcome)), L"比较要选两到四个名字，现在选了 1 个。");
                   SelectRows(GetDlgItem(dialog, ShortlistList), {0, 1, 2});
                   PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(ShortlistCompareButton, BN_CLICKED),
                                reinterpret_cast<LPARAM>(GetDlgItem(dialog, ShortlistCompareButton)));
               },
               [&](HWND) {
                   HWND comparison = FindWindowW(L"#32770", ComparisonTitle.c_str());
                   ASSERT_NE(comparison, nullptr);
                   HWND list = GetDlgItem(comparison, ComparisonList);
                   EXPECT_EQ(ClassNameOf(list), "SysListView32");
                   const NameComparison expected = CompareNames(names);
                   ASSERT_EQ(RowCount(list), static_cast<int>(expected.rows.size()));
                   // Every report line a row: the labels as the report has them, in its order.
                   std::vector<std::string> labels = Column(list, 0);
                   labels.resize(std::min<size_t>(labels.size(), 5));
                   EXPECT_EQ(labels, Spelled({u8"姓名", u8"繁体", u8"拼音", u8"第 1 字", u8"第 2 字"}));
                   for (int row = 0; row < RowCount(list); ++row) {
                       SCOPED_TRACE(row);
                       const ComparisonRow& line = expected.rows[static_cast<size_t>(row)];
                       for (int column = 0; column < 3; ++column)
                           EXPECT_EQ(Utf8(GbkOfWide(CellOf(list, row, column + 1))), Utf8(line.values[column]));
                       EXPECT_EQ(CellOf(list, row, 4), line.differs ? L"不同" : L"");
                   }
                   // The list view asks how to draw each row: those that differ on a tint of their own.
                   const auto drawn = [&](size_t row, COLORREF& tint) {
                       NMLVCUSTOMDRAW draw{};
                       draw.nmcd.hdr = {list, static_cast<UINT_PTR>(ComparisonList), static_cast<UINT>(NM_CUSTOMDRAW)};
                       draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
                       draw.nmcd.dwItemSpec = row;
                       draw.clrTextBk = tint = CLR_DEFAULT;
                       const LRESULT answer = SendMessageW(comparison, WM_NOTIFY, ComparisonList, reinterpret_cast<LPARAM>(&draw));
                       tint = draw.clrTextBk;
                       return answer;
                   };
                   NMLVCUSTOMDRAW start{};
                   start.nmcd.hdr = {list, static_cast<UINT_PTR>(ComparisonList), static_cast<UINT>(NM_CUSTOMDRAW)};
                   start.nmcd.dwDrawStage = CDDS_PREPAINT;
                   EXPECT_EQ(SendMessageW(comparison, WM_NOTIFY, ComparisonList, reinterpret_cast<LPARAM>(&start)),
                             CDRF_NOTIFYITEMDRAW);
                   const auto same = std::find_if(expected.rows.begin(), expected.rows.end(),
                                                  [](const ComparisonRow& r) { return !r.differs; });
                   ASSERT_NE(same, expected.rows.end());
                   COLORREF differsTint = 0, sameTint = 0;
                   EXPECT_EQ(drawn(0, differsTint), CDRF_NEWFONT);
                   EXPECT_NE(differsTint, CLR_DEFAULT);
                   EXPECT_EQ(drawn(static_cast<size_t>(same - expected.rows.begin()), sameTint), CDRF_DODEFAULT);
                   EXPECT_EQ(sameTint, CLR_DEFAULT);
                   // 张伟 and 张玮 share 张's line and differ in the second character's.
                   EXPECT_EQ(CellOf(list, 3, 4), L"不同") << "李白's first character is another";
                   const std::string tsv = ComparisonTabSeparated(expected);
                   EXPECT_TRUE(tsv.starts_with(Gbk(u8"项目\t张伟\t张玮\t李白\t不同\r\n姓名\t张伟\t张玮\t李白\t不同\r\n")));
                   SendMessageW(GetDlgItem(comparison, ComparisonCopyButton), BM_CLICK, 0, 0);
                   EXPECT_EQ(Utf8(ClipboardText().value_or("(none)")), Utf8(tsv));
                   EXPECT_EQ(WideTextOf(GetDlgItem(comparison, ComparisonOutcome)), L"比较已经复制到剪贴板。");
                   PressDialogKey(comparison, VK_ESCAPE);
               },
               [&](HWND dialog) { PressDialogKey(dialog, VK_ESCAPE); }});
}

TEST(NameComparison, RowsWhereTheNamesAgreeAreNotMarked)
{
    const NameComparison comparison = CompareNames({Kept(u8"张伟"), Kept(u8"张敏")});
    std::vector<std::string> same, different;
    for (const ComparisonRow& row : comparison.rows) (row.differs ? different : same).push_back(Utf8(row.label));
    // Same surname, the same strokes by 康熙 (偉 and 敏 both 11), the same tones.
    EXPECT_THAT(same, testing::IsSupersetOf(Spelled({u8"第 1 字", u8"五格", u8"数理", u8"三才", u8"声调"})));
    EXPECT_THAT(different, testing::IsSupersetOf(Spelled({u8"姓名", u8"繁体", u8"第 2 字"})));
}

TEST(NameComparison, AFourthCharactersLineStandsAfterTheThird)
{
    const NameComparison comparison = CompareNames({Kept(u8"张伟"), Kept(u8"欧阳娜娜")});
    std::vector<std::string> labels;
    for (const ComparisonRow& row : comparison.rows) labels.push_back(Utf8(row.label));
    labels.resize(std::min<size_t>(labels.size(), 8));
    EXPECT_EQ(labels, Spelled({u8"姓名", u8"繁体", u8"拼音", u8"第 1 字", u8"第 2 字", u8"第 3 字", u8"第 4 字", u8"五格"}));
    EXPECT_EQ(comparison.rows[6].values[0], "") << "张伟 has no fourth character";
}

TEST(NameComparison, WithABirthItsLinesAreRowsTheNamesShare)
{
    BirthMoment birth;
    birth.year = 1990, birth.month = 2, birth.day = 4;
    birth.hourKnown = true, birth.hour = 11, birth.minute = 30;
    const NameComparison comparison = CompareNames({Kept(u8"张伟"), Kept(u8"李白")}, &birth);
    const auto row = [&](const char8_t* label) {
        for (const ComparisonRow& line : comparison.rows)
            if (line.label == Gbk(label)) return &line;
        return static_cast<const ComparisonRow*>(nullptr);
    };
    for (const char8_t* label : {u8"生辰", u8"八字", u8"日主"}) {
        SCOPED_TRACE(Spelled(label));
        const ComparisonRow* line = row(label);
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->differs);
        EXPECT_FALSE(line->values[0].empty());
    }
    const NameComparison without = CompareNames({Kept(u8"张伟"), Kept(u8"李白")});
    EXPECT_TRUE(std::none_of(without.rows.begin(), without.rows.end(),
                             [](const ComparisonRow& line) { return line.label == Gbk(u8"八字"); }))
        << "no birth, no birth's lines";
}

TEST(ShortlistTable, WithABirthTheColumn补HoldsWhatTheReportsLineSupplies)
{
    BirthMoment birth;
    birth.year = 1990, birth.month = 2, birth.day = 4;
    birth.hourKnown = true, birth.hour = 11, birth.minute = 30;
    ShortlistTable table(birth);
    std::vector<std::string> titles;
    for (const ShortlistColumn& column : table.Columns()) titles.push_back(Utf8(column.title));
    EXPECT_EQ(titles, Spelled({u8"姓名", u8"拼音", u8"康熙笔画", u8"总格", u8"数理", u8"三才", u8"声调", u8"谐音",
                               u8"常用", u8"名字五行", u8"补", u8"出处"}));
    const std::vector<std::string> names = {Gbk(u8"张浩然"), Gbk(u8"李白"), Gbk(u8"王森林")};
    std::vector<KeptName> kept;
    for (const std::string& name : names) kept.push_back({name, ""});
    table.Show(kept);
    for (size_t row = 0; row < names.size(); ++row) {
        SCOPED_TRACE(Utf8(names[row]));
        std::string line;
        for (const ReportRow& report : ReportRows(KeptNameReport(kept[row], &birth)))
            if (report.label == Gbk(u8"名字五行")) line = report.value;
        EXPECT_EQ(Utf8(table.Cell(row, 9) + Gbk(u8"；补：") + table.Cell(row, 10)), Utf8(line));
    }
}

// The Save As dialog as the export asks for it, answered as a person would.
struct ExportDialogSeen {
    int calls = 0;
    HWND owner = nullptr;
    bool hooked = false;
    std::vector<std::wstring> filter;
    std::wstring file;
};
ExportDialogSeen exportSeen;
std::wstring exportPath;
DWORD exportType = 1;

BOOL WINAPI AnswerExportDialog(OPENFILENAMEW* dialog)
{
    ++exportSeen.calls;
    exportSeen.owner = dialog->hwndOwner;
    exportSeen.hooked = (dialog->Flags & OFN_ENABLEHOOK) && dialog->lpfnHook;
    exportSeen.filter.clear();
    for (const wchar_t* at = dialog->lpstrFilter; at && *at; at += wcslen(at) + 1) exportSeen.filter.emplace_back(at);
    exportSeen.file = dialog->lpstrFile;
    exportPath.copy(dialog->lpstrFile, exportPath.size());
    dialog->lpstrFile[exportPath.size()] = L'\0';
    dialog->nFileOffset = static_cast<WORD>(exportPath.find_last_of(L'\\') + 1);
    dialog->nFilterIndex = exportType;
    return TRUE;
}

DWORD WINAPI NoDialogError() { return 0; }

TEST_F(Shortlist, BothExportsWriteTheirFilesWithQuotingAndEscaping)
{
    // A verse a person typed into the file: a formula, quotation marks, a comma, markup.
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(path_, std::string(reinterpret_cast<const char*>(
                                          u8"\uFEFF张伟\t=HYPERLINK(\"x\"), 1\r\n李白\t<b>床前</b> & '月'\r\n"))));
    LoadShortlist();
    ScratchFolder scratch;
    const SaveDialogCall realDialog = ShowSaveDialog;
    const SaveDialogErrorCall realError = SaveDialogError;
    ShowSaveDialog = &AnswerExportDialog;
    SaveDialogError = &NoDialogError;
    ForgetLastExport();
    exportSeen = {};
    FatalCapture notices;
    RunDialog({[&](HWND dialog) {
                   exportPath = scratch.In(L"候选名单.csv");
                   exportType = static_cast<DWORD>(ExportFormat::Csv);
                   SendMessageW(GetDlgItem(dialog, ShortlistExportButton), BM_CLICK, 0, 0);
                   EXPECT_EQ(exportSeen.owner, dialog);
                   EXPECT_TRUE(exportSeen.hooked) << "the long-path guard";
                   EXPECT_EQ(exportSeen.filter, (std::vector<std::wstring>{L"CSV (*.csv)", L"*.csv", L"网页 (*.htm)", L"*.htm"}));
                   EXPECT_EQ(exportSeen.file, L"候选名单");
                   EXPECT_EQ(WideTextOf(GetDlgItem(dialog, ShortlistOutcome)), L"已导出 2 个名字到“" + exportPath + L"”。");
                   exportPath = scratch.In(L"候选名单.htm");
                   exportType = static_cast<DWORD>(ExportFormat::Page);
                   SendMessageW(GetDlgItem(dialog, ShortlistExportButton), BM_CLICK, 0, 0);
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
    ShowSaveDialog = realDialog;
    SaveDialogError = realError;
    EXPECT_TRUE(notices.boxes().empty()) << notices.boxes().front().text;

    const std::string csv = FileBytes(scratch.In(L"候选名单.csv")).value_or("(none)");
    const std::string expectedCsv = std::string(reinterpret_cast<const char*>(
        u8"\uFEFF姓名,拼音,康熙笔画,总格,数理,三才,声调,谐音,常用,名字五行,出处\r\n"
        u8"张伟,zhāng wěi,11 11,22,凶,木木木,阴平 上声（平仄）,无,一级,伟 无（人）,\"'=HYPERLINK(\"\"x\"\"), 1\"\r\n"));
    EXPECT_EQ(csv.substr(0, expectedCsv.size()), expectedCsv);
    EXPECT_NE(csv.find(reinterpret_cast<const char*>(u8",<b>床前</b> & '月'\r\n")), std::string::npos) << csv;

    const std::string page = FileBytes(scratch.In(L"候选名单.htm")).value_or("(none)");
    EXPECT_FALSE(page.starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"<h2>张伟</h2>")), std::string::npos);
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"<p class=\"verse\">&lt;b&gt;床前&lt;/b&gt; &amp; &#39;月&#39;</p>")),
              std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos) << "no markup of the verse's own";
    EXPECT_NE(page.find("=HYPERLINK(&quot;x&quot;), 1"), std::string::npos);
    // Each name's whole report under it, one line a row, and one name a printed page.
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"<tr><th>拼音</th><td>lǐ bái</td></tr>")), std::string::npos);
    EXPECT_NE(page.find("break-after: page"), std::string::npos);
    EXPECT_NE(page.find("@media print"), std::string::npos);
    size_t sections = 0;
    for (size_t at = page.find("<section>"); at != std::string::npos; at = page.find("<section>", at + 1)) ++sections;
    EXPECT_EQ(sections, 2u);
}

}  // namespace
