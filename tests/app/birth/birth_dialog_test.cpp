// The birth dialog on the built form: opened by its window-menu item and by Ctrl+B, modal to the
// main window, the chart following the fields as they change, what 确定 stores, 不用生辰
// clearing, 取消, Esc and the close box storing nothing, an impossible birth named with the
// dialog still open, a repeated hour asked, and no dialog during a batch.
#include "app/birth/birth_dialog.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/birth/birth_item.h"
#include "app/birth/capital_longitudes.h"
#include "app/birth/element_bars.h"
#include "app/form/form_objects.h"
#include "app/report/name_report_item.h"
#include "app/save/save_list.h"
#include "app/settings/birth_store.h"
#include "app/settings/name_choices_store.h"
#include "app/settings/settings_in_force.h"
#include "app/settings/settings_key.h"
#include "gui/core/pending_exception.h"
#include "gui/core/window_handle.h"
#include "gui/menus/control_shortcuts.h"
#include "namegen/calendar/birth_chart.h"
#include "namegen/batch/name_batch.h"
#include "namegen/calendar/birth_check.h"
#include "namegen/calendar/birth_text.h"
#include "namegen/elements/character_element.h"
#include "support/built_form.h"
#include "support/dialog_steps.h"
#include "support/gbk.h"
#include "support/stored_birth.h"
#include "support/window_texts.h"

namespace {

const std::wstring Title = L"\u751F\u8FB0\u516B\u5B57";  // 生辰八字

std::string TextIn(HWND dialog, int id) { return WindowTextOf(GetDlgItem(dialog, id)); }

void SetText(HWND dialog, int id, const char8_t* utf8)
{
    SetWindowTextW(GetDlgItem(dialog, id), WideOfGbk(Gbk(utf8)).c_str());
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void ClickIn(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
// The control's own mark: the dialog itself may not be shown yet when the first step runs.
bool Shown(HWND dialog, int id) { return (GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0; }

std::optional<std::string> Stored(const char* name) { return OpenSettingsForReading().ReadString(name); }

// The four pillars as the grid shows them, a row of the grid each: "庚 戊 庚 壬".
std::string GridRow(HWND dialog, int row)
{
    std::string line;
    for (int pillar = 0; pillar < 4; ++pillar) {
        if (pillar) line += ' ';
        line += TextIn(dialog, ChartCell(row, pillar));
    }
    return line;
}

void ExpectEmptyChart(HWND dialog)
{
    for (int row = 0; row < 4; ++row) EXPECT_EQ(Utf8(GridRow(dialog, row)), "   ") << "row " << row;
    EXPECT_EQ(Utf8(TextIn(dialog, DayMasterLine)), Utf8(Gbk(u8"日主：")));
    EXPECT_EQ(TextIn(dialog, ConventionsText), "");
}

class BirthDialog : public FormWithNothingStored {
protected:
    // Opens the dialog from the window menu and runs the steps while it is open: each of them
    // runs, and it has closed by the end of the last.
    void RunDialog(std::vector<DialogStep> planned)
    {
        RunDialogFrom([this] { SendMessageW(Main(), WM_SYSCOMMAND, BirthCommand, 0); }, std::move(planned));
    }

    void RunDialogFrom(const std::function<void()>& open, std::vector<DialogStep> planned)
    {
        const size_t count = planned.size();
        const DialogStepsRun run = RunDialogSteps(Title, open, std::move(planned));
        RethrowPendingException();
        EXPECT_EQ(run.stepsRun, count) << "the dialog closed before every step ran";
        EXPECT_FALSE(run.leftOpen) << "the dialog stayed open after the last step";
    }

    static void ExpectNothingStored()
    {
        for (const char* name : {BirthMomentValue, BirthUtcOffsetValue, BirthLongitudeValue})
            EXPECT_FALSE(Stored(name)) << name << " stored";
        EXPECT_EQ(StoredDword(ZiHourRuleValue), -1) << "ZiHourRule stored";
        EXPECT_FALSE(CurrentBirth());
    }
};

TEST_F(BirthDialog, TheItemFollowsTheReportAndOpensAModalDialogOfItsControls)
{
    HMENU menu = Menu();
    const int count = GetMenuItemCount(menu);
    EXPECT_EQ(GetMenuItemID(menu, count - 5), NameReportCommand);
    EXPECT_EQ(GetMenuItemID(menu, count - 4), BirthCommand);
    EXPECT_EQ(GetMenuItemID(menu, count - 3), SaveListCommand);  // the shortlist's two after it
    EXPECT_EQ(MenuItemText(menu, BirthCommand, MF_BYCOMMAND), L"\u751F\u8FB0\u516B\u5B57(&T)\u2026\tCtrl+B");

    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), Main());
        EXPECT_FALSE(IsWindowEnabled(Main())) << "not modal";
        EXPECT_TRUE(IsWindowUnicode(dialog));
        EXPECT_EQ(WideTextOf(dialog), Title);
        EXPECT_TRUE(GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU) << "no close box";
        // The date box first, in the order of the windows and of the keyboard.
        EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(dialog, nullptr, FALSE)), BirthDateBox);
        struct Control {
            int id;
            const char* className;
            const char8_t* text;
        };
        static const Control controls[] = {
            {BirthDateBox, "Edit", u8""},
            {BirthTimeBox, "Edit", u8""},
            {HourUnknownCheck, "Button", u8"时辰不详(&U)"},
            {BeijingClockRadio, "Button", u8"北京时间(&J)"},
            {OtherOffsetRadio, "Button", u8"其他时区(&Z)：UTC"},
            {UtcOffsetBox, "Edit", u8"+08:00"},
            {TrueSolarTimeCheck, "Button", u8"真太阳时(&S)"},
            {PlaceList, "ComboBox", u8"（输入经度）"},
            {LongitudeBox, "Edit", u8""},
            {ZiAt23Radio, "Button", u8"23 点换日(&3)"},
            {ZiAtMidnightRadio, "Button", u8"0 点换日(&0)"},
            {EarlierHourRadio, "Button", u8"先一次（夏令时 +09:00）"},
            {LaterHourRadio, "Button", u8"后一次（标准时 +08:00）"},
            {BirthMessage, "Static", u8"请填写出生日期，如 1990-02-04。"},
            {IDOK, "Button", u8"确定"},
            {ClearBirthButton, "Button", u8"不用生辰(&N)"},
            {IDCANCEL, "Button", u8"取消"},
        };
        for (const Control& control : controls) {
            SCOPED_TRACE(control.id);
            HWND window = GetDlgItem(dialog, control.id);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(lstrcmpiA(ClassNameOf(window).c_str(), control.className), 0) << ClassNameOf(window);
            EXPECT_EQ(Utf8(WindowTextOf(window)), Utf8(Gbk(control.text)));
        }
        // The defaults: 北京时间, no true solar time, 23 点换日, no repeated hour to ask of.
        EXPECT_TRUE(Checked(dialog, BeijingClockRadio));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, UtcOffsetBox)));
        EXPECT_FALSE(Checked(dialog, TrueSolarTimeCheck));
        EXPECT_TRUE(Checked(dialog, ZiAt23Radio));
        EXPECT_FALSE(Checked(dialog, HourUnknownCheck));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, BirthTimeBox)));
        for (int id : {RepeatedHourQuestion, EarlierHourRadio, LaterHourRadio}) EXPECT_FALSE(Shown(dialog, id)) << id;
        // Every capital in the list after the typed longitude's line.
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, PlaceList), CB_GETCOUNT, 0, 0), 35);
        EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
        ExpectEmptyChart(dialog);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    EXPECT_TRUE(IsWindowEnabled(Main()));
    ExpectNothingStored();
}

// The chart follows each change of the fields; 确定 stores the birth as the task's four values.
TEST_F(BirthDialog, TheChartFollowsTheFieldsAndOkStoresTheBirth)
{
    RunDialog({[](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   SetText(dialog, BirthDateBox, u8"1990-02-04");
                   EXPECT_EQ(Utf8(TextIn(dialog, BirthMessage)),
                             Utf8(Gbk(u8"请填写出生时间，如 10:30；不知道时辰请选“时辰不详”。")));
                   ExpectEmptyChart(dialog);
                   SetText(dialog, BirthTimeBox, u8"11:30");
                   EXPECT_EQ(TextIn(dialog, BirthMessage), "");
                   EXPECT_EQ(Utf8(GridRow(dialog, 0)), Utf8(Gbk(u8"庚 戊 庚 壬")));
                   EXPECT_EQ(Utf8(GridRow(dialog, 1)), Utf8(Gbk(u8"午 寅 子 午")));
                   EXPECT_EQ(Utf8(GridRow(dialog, 2)), Utf8(Gbk(u8"丁己 甲丙戊 癸 丁己")));
                   EXPECT_EQ(Utf8(GridRow(dialog, 3)), Utf8(Gbk(u8"路旁土 城头土 壁上土 杨柳木")));
                   EXPECT_EQ(Utf8(TextIn(dialog, DayMasterLine)), Utf8(Gbk(u8"日主：庚（金）")));
                   static const char8_t* const elements[] = {u8"金 2（含藏干 2）", u8"木 1（含藏干 2）",
                                                             u8"水 2（含藏干 3）", u8"火 2（含藏干 5）",
                                                             u8"土 1（含藏干 4）"};
                   for (int element = 0; element < 5; ++element)
                       EXPECT_EQ(Utf8(TextIn(dialog, ElementLabelFirst + element)), Utf8(Gbk(elements[element])));
                   EXPECT_EQ(Utf8(TextIn(dialog, ConventionsText)), Utf8(ConventionsLine(StoredBirth("1990-02-04 11:30"))));
                   // Before 立春 at 10:14 the year and the month are the old ones.
                   SetText(dialog, BirthTimeBox, u8"10:00");
                   EXPECT_EQ(Utf8(GridRow(dialog, 0)), Utf8(Gbk(u8"己 丁 庚 辛")));
                   EXPECT_EQ(Utf8(GridRow(dialog, 1)), Utf8(Gbk(u8"巳 丑 子 巳")));
                   PressDialogKey(dialog, VK_RETURN);
               }});
    EXPECT_EQ(Stored(BirthMomentValue), "1990-02-04 10:00");
    EXPECT_EQ(Stored(BirthUtcOffsetValue), "");
    EXPECT_EQ(Stored(BirthLongitudeValue), "");
    EXPECT_EQ(StoredDword(ZiHourRuleValue), 0);
    ASSERT_TRUE(CurrentBirth());
    EXPECT_EQ(CurrentBirth()->hour, 10);
}

// The 子时 rule changes the chart at once: 2000-01-01 23:30 is 己未's 子 hour under 23 点换日 and
// 戊午's under 0 点换日; another clock's offset gives the calendar's chart of that birth, and an
// offset not of its form is named.
TEST_F(BirthDialog, TheRulesAndTheClockChangeTheChartAsTheyAreMarked)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetText(dialog, BirthDateBox, u8"2000-01-01");
        SetText(dialog, BirthTimeBox, u8"23:30");
        EXPECT_EQ(Utf8(GridRow(dialog, 0)), Utf8(Gbk(u8"己 丙 己 甲")));
        EXPECT_EQ(Utf8(GridRow(dialog, 1)), Utf8(Gbk(u8"卯 子 未 子")));
        ClickIn(dialog, ZiAtMidnightRadio);
        EXPECT_EQ(Utf8(GridRow(dialog, 0)), Utf8(Gbk(u8"己 丙 戊 甲")));
        EXPECT_EQ(Utf8(GridRow(dialog, 1)), Utf8(Gbk(u8"卯 子 午 子")));
        EXPECT_EQ(Utf8(TextIn(dialog, ConventionsText)),
                  Utf8(ConventionsLine(StoredBirth("2000-01-01 23:30", "", "", ZiHourRule::DayChangesAtMidnight))));
        ClickIn(dialog, ZiAt23Radio);
        EXPECT_EQ(Utf8(GridRow(dialog, 1)), Utf8(Gbk(u8"卯 子 未 子")));

        // The same clock an hour east of Beijing's zone: the calendar's chart of that birth.
        ClickIn(dialog, OtherOffsetRadio);
        SetText(dialog, UtcOffsetBox, u8"+09:00");
        const BirthMoment east = StoredBirth("2000-01-01 23:30", "+09:00");
        EXPECT_EQ(Utf8(TextIn(dialog, ConventionsText)), Utf8(ConventionsLine(east)));
        const BirthChart chart = ChartOf(east);
        std::string branches;
        for (const Pillar& pillar : {chart.year, chart.month, chart.day, chart.hour}) {
            if (!branches.empty()) branches += ' ';
            branches += BranchName(pillar.branch);
        }
        EXPECT_EQ(Utf8(GridRow(dialog, 1)), Utf8(branches));
        SetText(dialog, UtcOffsetBox, u8"+9");
        EXPECT_EQ(Utf8(TextIn(dialog, BirthMessage)), Utf8(Gbk(u8"时区须写成标准时与 UTC 之差，如 +09:00 或 -05:30。")));
        ExpectEmptyChart(dialog);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    ExpectNothingStored();
}

// The five bars as the dialog draws them (asked to draw each into a bitmap of the bar's size,
// as the static control asks it): the element's count out of eight of the width in its colour.
TEST_F(BirthDialog, TheBarsAreDrawnInTheElementsColoursToTheirCounts)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetText(dialog, BirthDateBox, u8"1990-02-04");
        SetText(dialog, BirthTimeBox, u8"11:30");
        const BirthChart chart = ChartOf(StoredBirth("1990-02-04 11:30"));
        HDC screen = GetDC(nullptr);
        for (int element = 0; element < 5; ++element) {
            SCOPED_TRACE(element);
            HWND bar = GetDlgItem(dialog, ElementBarFirst + element);
            RECT area;
            GetClientRect(bar, &area);
            HDC dc = CreateCompatibleDC(screen);
            HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
            HGDIOBJ previous = SelectObject(dc, bitmap);
            const DRAWITEMSTRUCT item{ODT_STATIC, static_cast<UINT>(ElementBarFirst + element), 0, ODA_DRAWENTIRE, 0,
                                      bar, dc, area, 0};
            EXPECT_TRUE(SendMessageW(dialog, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)));
            const int inside = area.right - 2;
            const int filled = inside * chart.plainCounts[element] / MostElementCount;
            const int middle = area.bottom / 2;
            const COLORREF expected = GetNearestColor(dc, ElementColour(static_cast<Element>(element)));
            if (filled > 2) {
                EXPECT_EQ(GetPixel(dc, 1 + filled / 2, middle), expected);
            }
            EXPECT_EQ(GetPixel(dc, 1 + filled + (inside - filled) / 2, middle), GetNearestColor(dc, GetSysColor(COLOR_BTNFACE)));
            EXPECT_EQ(GetPixel(dc, 0, middle), GetNearestColor(dc, GetSysColor(COLOR_BTNSHADOW))) << "no frame";
            SelectObject(dc, previous);
            DeleteObject(bitmap);
            DeleteDC(dc);
        }
        ReleaseDC(nullptr, screen);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
}

TEST_F(BirthDialog, TrueSolarTimeAnotherOffsetAndTheMidnightRuleAreStored)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetText(dialog, BirthDateBox, u8"2023-11-03");
        SetText(dialog, BirthTimeBox, u8"11:05");
        // A capital picked: its longitude in the box and true solar time on.
        HWND places = GetDlgItem(dialog, PlaceList);
        SendMessageW(places, CB_SETCURSEL, 1, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(PlaceList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(places));
        EXPECT_EQ(TextIn(dialog, LongitudeBox), "116.4");
        EXPECT_TRUE(Checked(dialog, TrueSolarTimeCheck));
        EXPECT_EQ(Utf8(TextIn(dialog, ConventionsText)),
                  Utf8(ConventionsLine(StoredBirth("2023-11-03 11:05", "", "116.4"))));
        // A longitude typed that is no capital's: the list says so.
        SetText(dialog, LongitudeBox, u8"116.35");
        EXPECT_EQ(SendMessageW(places, CB_GETCURSEL, 0, 0), 0);
        SetText(dialog, LongitudeBox, u8"116.4");
        EXPECT_EQ(SendMessageW(places, CB_GETCURSEL, 0, 0), 1);

        ClickIn(dialog, OtherOffsetRadio);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, UtcOffsetBox)));
        SetText(dialog, UtcOffsetBox, u8"+09:00");
        ClickIn(dialog, ZiAtMidnightRadio);
        EXPECT_EQ(TextIn(dialog, BirthMessage), "");
        ClickIn(dialog, IDOK);
    }});
    EXPECT_EQ(Stored(BirthMomentValue), "2023-11-03 11:05");
    EXPECT_EQ(Stored(BirthUtcOffsetValue), "+09:00");
    EXPECT_EQ(Stored(BirthLongitudeValue), "116.4");
    EXPECT_EQ(StoredDword(ZiHourRuleValue), 1);
}

// Each capital picked stays picked with its longitude in the box, from a box holding another's,
// though two of them (上海, 台北) share a longitude to a tenth of a degree.
TEST_F(BirthDialog, EachCapitalPickedStaysPicked)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        HWND places = GetDlgItem(dialog, PlaceList);
        const auto capitals = CapitalLongitudes();
        for (size_t at = 0; at < capitals.size(); ++at) {
            SCOPED_TRACE(Utf8(capitals[at].place));
            const LRESULT other = at == 0 ? 2 : 1;
            for (const LRESULT place : {other, static_cast<LRESULT>(at + 1)}) {
                SendMessageW(places, CB_SETCURSEL, place, 0);
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(PlaceList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(places));
            }
            EXPECT_EQ(SendMessageW(places, CB_GETCURSEL, 0, 0), static_cast<LRESULT>(at + 1));
            EXPECT_EQ(Utf8(WindowTextOf(places)), Utf8(capitals[at].place));
            EXPECT_EQ(TextIn(dialog, LongitudeBox), LongitudeText(capitals[at].longitude));
        }
        PressDialogKey(dialog, VK_ESCAPE);
    }});
}

// Each birth that cannot be is named in the dialog's line; the dialog stays, the focus on the
// field to put right, the chart empty, and nothing is stored.
TEST_F(BirthDialog, AnImpossibleBirthIsNamedWithTheDialogOpenAndNothingStored)
{
    struct Case {
        const char8_t* date;
        const char8_t* time;
        int focus;
    };
    static const Case cases[] = {
        {u8"2023-02-29", u8"10:30", BirthDateBox},  // no such day
        {u8"1900-12-31", u8"10:30", BirthDateBox},  // before the first year
        {u8"2100-01-01", u8"10:30", BirthDateBox},  // after the last
        {u8"1990-2-30x", u8"10:30", BirthDateBox},  // no date's form
        {u8"1990-02-04", u8"24:00", BirthTimeBox},  // no such time
        {u8"1986-05-04", u8"02:30", BirthTimeBox},  // the hour skipped when summer time began
    };
    std::vector<DialogStep> planned;
    for (const Case& c : cases) {
        planned.push_back([&c](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            SetText(dialog, BirthDateBox, c.date);
            SetText(dialog, BirthTimeBox, c.time);
            SetFocus(GetDlgItem(dialog, BirthDateBox));
            PressDialogKey(dialog, VK_RETURN);
        });
        planned.push_back([&c](HWND dialog) {
            SCOPED_TRACE(Utf8(Gbk(c.date)) + " " + Utf8(Gbk(c.time)));
            ASSERT_NE(dialog, nullptr) << "Enter closed it";
            EXPECT_NE(TextIn(dialog, BirthMessage), "");
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.focus));
            ExpectEmptyChart(dialog);
            EXPECT_FALSE(Stored(BirthMomentValue));
        });
    }
    planned.push_back([](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ClickIn(dialog, IDCANCEL);
    });
    RunDialog(std::move(planned));
    ExpectNothingStored();
}

// Whether the control holds its text in the lines it has, counted as 宋体 (the dialog's face)
// sets it: a Chinese character as wide as its line is high, a Latin one half that, so that a GBK
// text is as many half characters wide as it has bytes. A font put in its place (as Wine does)
// may set them narrower; the test counts the width the named face takes.
void ExpectRoomForItsText(HWND control)
{
    RECT box{};
    GetClientRect(control, &box);
    const std::string text = WindowTextOf(control);
    HDC dc = GetDC(control);
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    const long character = metrics.tmHeight;
    const long width = box.right - box.left;
    ASSERT_GT(width, 4 * character);
    // A line broken at a blank or before a number leaves a little of its width unused.
    const long halvesALine = 2 * width / character - 4;
    const long linesNeeded = (static_cast<long>(text.size()) + halvesALine - 1) / halvesALine;
    EXPECT_LE(linesNeeded * metrics.tmHeight, box.bottom - box.top) << Utf8(text);
}

// The longest lines the dialog shows, the problems' and the conventions', have the room for
// their text in 宋体.
TEST_F(BirthDialog, TheLongestLinesHaveRoomForTheirText)
{
    struct Case {
        const char8_t* date;
        const char8_t* time;
        bool solar;
    };
    static const Case cases[] = {
        {u8"1919-09-30", u8"23:30", false},  // the repeated hour, its end on the next day
        {u8"1988-09-11", u8"01:30", false},  // the repeated hour
        {u8"1942-01-31", u8"00:10", false},  // the hour skipped
        {u8"1900-12-31", u8"10:30", false},  // before the first year
        {u8"2023-11-03", u8"11:05", true},   // the conventions with true solar time
    };
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(Utf8(Gbk(c.date)) + " " + Utf8(Gbk(c.time)));
            SetText(dialog, BirthDateBox, c.date);
            SetText(dialog, BirthTimeBox, c.time);
            if (c.solar != Checked(dialog, TrueSolarTimeCheck)) ClickIn(dialog, TrueSolarTimeCheck);
            SetText(dialog, LongitudeBox, u8"-171.8");
            const int line = c.solar ? ConventionsText : BirthMessage;
            ASSERT_NE(TextIn(dialog, line), "");
            ExpectRoomForItsText(GetDlgItem(dialog, line));
        }
        PressDialogKey(dialog, VK_ESCAPE);
    }});
}

// On 1991-09-15 the clock stood at 01:30 twice: the dialog asks which, and stores the answer.
TEST_F(BirthDialog, ARepeatedHourIsAskedAndItsAnswerStored)
{
    struct Case {
        int answer;
        const char* stored;
    };
    static const Case cases[] = {{EarlierHourRadio, "1991-09-15 01:30 +09:00"}, {LaterHourRadio, "1991-09-15 01:30 +08:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetBirth(std::nullopt);  // the answer of the case before is not the dialog's to show
        RunDialog({[](HWND dialog) {
                       ASSERT_NE(dialog, nullptr);
                       SetText(dialog, BirthDateBox, u8"1991-09-15");
                       SetText(dialog, BirthTimeBox, u8"01:30");
                       for (int id : {RepeatedHourQuestion, EarlierHourRadio, LaterHourRadio})
                           EXPECT_TRUE(Shown(dialog, id)) << id;
                       EXPECT_FALSE(Checked(dialog, EarlierHourRadio) || Checked(dialog, LaterHourRadio));
                       EXPECT_NE(TextIn(dialog, BirthMessage), "");
                       ExpectEmptyChart(dialog);
                       PressDialogKey(dialog, VK_RETURN);
                   },
                   [&c](HWND dialog) {
                       ASSERT_NE(dialog, nullptr) << "closed without an answer";
                       EXPECT_EQ(Stored(BirthMomentValue).value_or(""), "");
                       ClickIn(dialog, c.answer);
                       EXPECT_EQ(TextIn(dialog, BirthMessage), "");
                       EXPECT_NE(GridRow(dialog, 0), "   ");
                       ClickIn(dialog, IDOK);
                   }});
        EXPECT_EQ(Stored(BirthMomentValue), c.stored);
        // Opened again, the answer is marked; at an hour that did not repeat, the question goes.
        RunDialog({[&c](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(Shown(dialog, EarlierHourRadio));
            EXPECT_TRUE(Checked(dialog, c.answer));
            SetText(dialog, BirthTimeBox, u8"02:30");
            EXPECT_FALSE(Shown(dialog, EarlierHourRadio));
            PressDialogKey(dialog, VK_ESCAPE);
        }});
        EXPECT_EQ(Stored(BirthMomentValue), c.stored);
    }
}

TEST_F(BirthDialog, AnUnknownHourDisablesTheTimeAndStoresTheDateAlone)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetText(dialog, BirthDateBox, u8"1990-02-04");
        ClickIn(dialog, HourUnknownCheck);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, BirthTimeBox)));
        EXPECT_EQ(TextIn(dialog, BirthMessage), "");
        EXPECT_EQ(Utf8(TextIn(dialog, ChartCell(0, 3))), Utf8(Gbk(u8"不详")));
        EXPECT_EQ(TextIn(dialog, ChartCell(1, 3)), "");
        EXPECT_EQ(Utf8(TextIn(dialog, ChartCell(0, 2))), Utf8(Gbk(u8"庚")));
        ClickIn(dialog, IDOK);
    }});
    EXPECT_EQ(Stored(BirthMomentValue), "1990-02-04");
}

// Each label's access key takes the focus to the field after it, as the keyboard's Alt+key does
// (the WM_SYSCHAR that TranslateMessage makes of it, posted to the focused control).
TEST_F(BirthDialog, TheLabelsAccessKeysTakeTheFocusToTheirFields)
{
    struct Key {
        wchar_t key;
        int field;
    };
    static const Key keys[] = {{L't', BirthTimeBox}, {L'p', PlaceList}, {L'e', LongitudeBox}, {L'd', BirthDateBox}};
    std::vector<DialogStep> planned;
    for (const Key& key : keys) {
        planned.push_back([&key](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            HWND focus = GetFocus();
            PostMessageW(focus ? focus : dialog, WM_SYSCHAR, key.key, 1 << 29);
        });
        planned.push_back([&key](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), key.field) << static_cast<char>(key.key);
        });
    }
    planned.push_back([](HWND dialog) { PressDialogKey(dialog, VK_ESCAPE); });
    RunDialog(std::move(planned));
}

// Ctrl+B wherever the focus is in the main window: the list, a box, a button.
TEST_F(BirthDialog, CtrlBOpensItFromEveryControl)
{
    for (const ControlObject* focus : {static_cast<const ControlObject*>(NameListBox),
                                       static_cast<const ControlObject*>(SurnameBox),
                                       static_cast<const ControlObject*>(GenerateButton)}) {
        SCOPED_TRACE(ClassNameOf(Of(focus)));
        CtrlHeld ctrl;
        bool shortcut = false;
        RunDialogFrom(
            [&] {
                const MSG message{Of(focus), WM_KEYDOWN, 'B', 1, 0, {}};
                shortcut = RunControlShortcut(message);
            },
            {[&](HWND dialog) {
                ctrl.Release();
                ASSERT_NE(dialog, nullptr);
                PressDialogKey(dialog, VK_ESCAPE);
            }});
        ctrl.Release();
        EXPECT_TRUE(shortcut);
    }
}

// A birth stored before: its fields shown; 取消, Esc and the close box keep it, 不用生辰 clears it.
class StoredBirthDialog : public BirthDialog {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        StoreBirth(StoredBirth("1988-06-15 13:30", "", "104.1", ZiHourRule::DayChangesAtMidnight));
        BuiltForm::SetUp();
    }
    void ExpectStoredUnchanged()
    {
        EXPECT_EQ(Stored(BirthMomentValue), "1988-06-15 13:30");
        EXPECT_EQ(Stored(BirthLongitudeValue), "104.1");
        EXPECT_EQ(StoredDword(ZiHourRuleValue), 1);
        ASSERT_TRUE(CurrentBirth());
        EXPECT_EQ(CurrentBirth()->year, 1988);
    }
};

TEST_F(StoredBirthDialog, TheFieldsShowTheStoredBirthAndNothingButOkOrClearStores)
{
    std::vector<DialogStep> changeThen[] = {
        {[](HWND dialog) { PressDialogKey(dialog, VK_ESCAPE); }},
        {[](HWND dialog) { ClickIn(dialog, IDCANCEL); }},
        {[](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (std::vector<DialogStep>& close : changeThen) {
        RunDialog({[&close](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(TextIn(dialog, BirthDateBox), "1988-06-15");
            EXPECT_EQ(TextIn(dialog, BirthTimeBox), "13:30");
            EXPECT_TRUE(Checked(dialog, BeijingClockRadio));
            EXPECT_TRUE(Checked(dialog, TrueSolarTimeCheck));
            EXPECT_EQ(TextIn(dialog, LongitudeBox), "104.1");
            EXPECT_EQ(Utf8(WindowTextOf(GetDlgItem(dialog, PlaceList))), Utf8(Gbk(u8"成都")));
            EXPECT_TRUE(Checked(dialog, ZiAtMidnightRadio));
            // Summer time taken off: 13:30 on the clock is 12:30, the 午 hour (true solar time at
            // 成都 keeps it there).
            EXPECT_EQ(Utf8(GridRow(dialog, 0)), Utf8(Gbk(u8"戊 戊 辛 甲")));
            EXPECT_EQ(Utf8(GridRow(dialog, 1)), Utf8(Gbk(u8"辰 午 丑 午")));
            SetText(dialog, BirthDateBox, u8"2000-01-01");
            close[0](dialog);
        }});
        ExpectStoredUnchanged();
    }
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ClickIn(dialog, ClearBirthButton);
    }});
    for (const char* name : {BirthMomentValue, BirthUtcOffsetValue, BirthLongitudeValue})
        EXPECT_EQ(Stored(name), "") << name;
    EXPECT_FALSE(CurrentBirth());
    EXPECT_FALSE(ReadStoredBirth());
}

// The item's and Ctrl+B's dialog is modal: no command of the main window runs meanwhile, and
// during a batch neither the item (sent or posted) nor Ctrl+B opens it, then or after.
TEST_F(BirthDialog, NeitherTheItemNorCtrlBOpensItDuringABatch)
{
    EXPECT_EQ(DialogsOpenedDuringABatch(BirthCommand, 'B', Title), 0);
    EXPECT_FALSE(GetMenuState(Menu(), BirthCommand, MF_BYCOMMAND) & MF_GRAYED) << "left grayed";
    // Once the batch is over the item opens it again.
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    ExpectNothingStored();
}

TEST_F(BirthDialog, NoCommandOfTheMainWindowRunsWhileItIsOpen)
{
    const std::string before = TextOf(Of(NameListBox));
    int dialogsSeen = 0;
    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SendMessageW(Of(GenerateButton), BM_CLICK, 0, 0);
        // The item again: no second dialog opens over the first.
        SendMessageW(Main(), WM_SYSCOMMAND, BirthCommand, 0);
        PostMessageW(Main(), WM_SYSCOMMAND, NameReportCommand, 0);
        ++dialogsSeen;
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    RethrowPendingException();
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_EQ(TextOf(Of(NameListBox)), before);
}

// 起名偏重五行: 按八字补缺 ticks exactly what the chart lacks and 确定 stores the ticks with the
// birth; a chart that lacks none is said so, nothing ticked; without a chart the button is off.
TEST_F(BirthDialog, SupplyingWhatTheChartLacksTicksItAndOkStoresTheTicks)
{
    RunDialog({[](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, SupplyLackingButton)));
                   for (int element = 0; element < 5; ++element) EXPECT_FALSE(Checked(dialog, FavouredElementFirst + element));
                   SetText(dialog, BirthDateBox, u8"1990-02-04");
                   SetText(dialog, BirthTimeBox, u8"11:30");  // 庚午 戊寅 庚子 壬午: every element
                   ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, SupplyLackingButton)));
                   ClickIn(dialog, FavouredElementFirst + 0);  // 金, by hand
                   ClickIn(dialog, SupplyLackingButton);
                   EXPECT_EQ(Utf8(TextIn(dialog, BirthMessage)), Utf8(Gbk(u8"八字五行俱全，不缺哪一行：没有可补的五行。")));
                   EXPECT_TRUE(Checked(dialog, FavouredElementFirst + 0)) << "a chart that lacks none changes no tick";
                   SetText(dialog, BirthDateBox, u8"1988-06-15");
                   SetText(dialog, BirthTimeBox, u8"13:30");  // 戊辰 戊午 辛丑 甲午: no 水
                   EXPECT_EQ(TextIn(dialog, BirthMessage), "");
                   ClickIn(dialog, SupplyLackingButton);
                   for (int element = 0; element < 5; ++element)
                       EXPECT_EQ(Checked(dialog, FavouredElementFirst + element), element == 2) << element;
                   ClickIn(dialog, FavouredElementFirst + 3);  // and 火 by hand
                   PressDialogKey(dialog, VK_RETURN);
               }});
    EXPECT_EQ(Stored(BirthMomentValue), "1988-06-15 13:30");
    EXPECT_EQ(StoredDword(FavouredElementsValue), 4 | 8);
    EXPECT_EQ(CurrentNameChoices().favouredElements, 4 | 8);
}

// The ticks in force show when the dialog opens; 取消 keeps them, 不用生辰 stores new ones.
TEST_F(BirthDialog, TheTicksInForceShowAndClearingTheBirthKeepsNewOnes)
{
    NameChoices choices = CurrentNameChoices();
    choices.favouredElements = 1 | 16;
    SetNameChoices(choices);
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        for (int element = 0; element < 5; ++element)
            EXPECT_EQ(Checked(dialog, FavouredElementFirst + element), element == 0 || element == 4) << element;
        ClickIn(dialog, FavouredElementFirst + 0);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    EXPECT_EQ(CurrentNameChoices().favouredElements, 1 | 16);
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ClickIn(dialog, FavouredElementFirst + 0);
        ClickIn(dialog, ClearBirthButton);
    }});
    EXPECT_EQ(StoredDword(FavouredElementsValue), 16);
    EXPECT_EQ(CurrentNameChoices().favouredElements, 16);
    EXPECT_FALSE(CurrentBirth());
}

// Ticks that leave no name with the choices in force are refused before anything is stored:
// here every character of metal in both tables is avoided, so 金 leaves no two-character name.
TEST_F(BirthDialog, TicksThatLeaveNoNameAreRefusedBeforeAnythingIsStored)
{
    std::string metal;
    for (bool isMale : {true, false}) {
        NameBatchMaker maker({.isMale = isMale, .surname = Gbk(u8"李"), .choices = {.length = GivenNameLength::One},
                              .options = {.noRepeats = true}},
                             nullptr);
        const BatchResult made = maker.Make(100000);
        const std::string lines = made.names.get() ? made.names.get() : "";
        for (size_t at = 0; at + 4 <= lines.size(); at = lines.find('\n', at) + 1)
            if (ElementBitsOf(lines.c_str() + at + 2) & ElementBit(Metal)) metal += lines.substr(at + 2, 2);
    }
    ASSERT_FALSE(metal.empty());
    NameChoices choices = CurrentNameChoices();
    choices.avoidChars = metal;
    SetNameChoices(choices);
    RunDialog({[](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   SetText(dialog, BirthDateBox, u8"2000-01-01");
                   SetText(dialog, BirthTimeBox, u8"23:30");  // 己卯 丙子 己未 甲子: no 金
                   ClickIn(dialog, SupplyLackingButton);
                   ASSERT_TRUE(Checked(dialog, FavouredElementFirst + 0));
                   PressDialogKey(dialog, VK_RETURN);
               },
               [](HWND dialog) {
                   ASSERT_NE(dialog, nullptr) << "Enter closed it";
                   EXPECT_EQ(Utf8(TextIn(dialog, BirthMessage)),
                             Utf8(Gbk(u8"偏重的五行加上起名设置排除了所有的姓名，请少选一些。")));
                   EXPECT_EQ(GetFocus(), GetDlgItem(dialog, FavouredElementFirst));
                   EXPECT_FALSE(Stored(BirthMomentValue));
                   ClickIn(dialog, ClearBirthButton);
               },
               [](HWND dialog) {
                   ASSERT_NE(dialog, nullptr) << "不用生辰 closed it";
                   ClickIn(dialog, FavouredElementFirst + 0);
                   ClickIn(dialog, FavouredElementFirst + 2);  // 水 leaves names
                   PressDialogKey(dialog, VK_RETURN);
               }});
    EXPECT_EQ(Stored(BirthMomentValue), "2000-01-01 23:30");
    EXPECT_EQ(StoredDword(FavouredElementsValue), 4);
}

}  // namespace
