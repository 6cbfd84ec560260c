// The report dialog on the built form: opened by its window-menu item and by Ctrl+D, modal to
// the main window, its name box starting with the caret's name, Enter showing the report of
// what is typed, Esc and the close box closing it, 复制, and no dialog during a batch.
#include "app/report/name_report_dialog.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/choices/name_choices_item.h"
#include "app/form/form_objects.h"
#include "app/menu/name_options.h"
#include "app/report/name_report_item.h"
#include "app/save/save_list.h"
#include "app/settings/settings_in_force.h"
#include "gui/core/pending_exception.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/window/message_loop.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/names/name_split.h"
#include "namegen/report/name_report.h"
#include "namegen/traditional/traditional_forms.h"
#include "support/built_form.h"
#include "support/clipboard_contents.h"
#include "support/clipboard_holder_process.h"
#include "support/dialog_steps.h"
#include "support/gbk.h"
#include "support/stored_birth.h"
#include "support/window_texts.h"
#include "gui/core/window_handle.h"

namespace {

const std::wstring Title = L"\u540D\u5B57\u8BE6\u60C5";  // 名字详情

std::wstring WideOfUtf8(const char8_t* utf8) { return WideOfGbk(Gbk(utf8)); }

std::string TextIn(HWND dialog, int id) { return WindowTextOf(GetDlgItem(dialog, id)); }

// The report box shows exactly what NameReport gives for name.
void ExpectReportOf(HWND dialog, const std::string& name)
{
    const std::string report = NameReport(name);
    EXPECT_EQ(Utf8(TextIn(dialog, ReportBox)), Utf8(report));
}

LOGFONTW FontOf(HWND window)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

class NameReportDialog : public FormWithNothingStored {
protected:
    // Opens the dialog from the window menu and runs the steps while it is open: each of them
    // runs, and it has closed by the end of the last.
    void RunDialog(std::vector<DialogStep> planned)
    {
        RunDialogFrom([this] { SendMessageW(Main(), WM_SYSCOMMAND, NameReportCommand, 0); }, std::move(planned));
    }

    void RunDialogFrom(const std::function<void()>& open, std::vector<DialogStep> planned)
    {
        const size_t count = planned.size();
        const DialogStepsRun run = RunDialogSteps(Title, open, std::move(planned));
        RethrowPendingException();
        EXPECT_EQ(run.stepsRun, count) << "the dialog closed before every step ran";
        EXPECT_FALSE(run.leftOpen) << "the dialog stayed open after the last step";
    }

    // The list holds text with the caret just before the first occurrence of at.
    void PutCaret(const std::wstring& text, const std::wstring& at)
    {
        SetWindowTextW(Of(NameListBox), text.c_str());
        const size_t found = text.find(at);
        ASSERT_NE(found, std::wstring::npos);
        SendMessageW(Of(NameListBox), EM_SETSEL, found, found);
    }
};

TEST_F(NameReportDialog, TheItemFollowsTheChoicesAndOpensAModalDialogOfItsControls)
{
    HMENU menu = Menu();
    const int count = GetMenuItemCount(menu);
    EXPECT_EQ(GetMenuItemID(menu, count - 6), NameChoicesCommand);
    EXPECT_EQ(GetMenuItemID(menu, count - 5), NameReportCommand);
    // The birth's item between it and the save command, the shortlist's two after that.
    EXPECT_EQ(GetMenuItemID(menu, count - 3), SaveListCommand);
    wchar_t item[64] = {};
    GetMenuStringW(menu, NameReportCommand, item, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(item), L"\u540D\u5B57\u8BE6\u60C5(&D)\u2026\tCtrl+D");  // 名字详情(&D)…\tCtrl+D

    const LOGFONTW programFont = FontOf(Of(SurnameBox));
    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), Main());
        EXPECT_FALSE(IsWindowEnabled(Main())) << "not modal";
        EXPECT_TRUE(IsWindowUnicode(dialog));
        EXPECT_EQ(WideTextOf(dialog), Title);
        const DWORD style = GetWindowLongW(dialog, GWL_STYLE);
        EXPECT_TRUE(style & WS_SYSMENU) << "no close box";
        EXPECT_TRUE(style & WS_CAPTION);
        // The name box first, in the order of the windows and of the keyboard.
        HWND first = GetWindow(dialog, GW_CHILD);
        EXPECT_EQ(GetDlgCtrlID(first), ReportNameBox);
        EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), first);
        struct Control {
            int id;
            const char* className;
            DWORD styleSet;
            DWORD styleClear;
            const char8_t* text;
        };
        static const Control controls[] = {
            {ReportNameBox, "Edit", WS_TABSTOP, ES_MULTILINE | ES_READONLY, u8""},
            {IDOK, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, u8"显示(&S)"},
            {ReportHint, "Static", 0, 0, u8"输入名字，按回车键看它的详情。"},
            {ReportBox, "Edit", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP, ES_AUTOHSCROLL, u8""},
            {ReportCopyOutcome, "Static", 0, 0, u8""},
            {ReportCopyButton, "Button", WS_TABSTOP, BS_DEFPUSHBUTTON, u8"复制(&C)"},
            {IDCANCEL, "Button", WS_TABSTOP, BS_DEFPUSHBUTTON, u8"关闭"},
        };
        for (const Control& control : controls) {
            SCOPED_TRACE(control.id);
            HWND window = GetDlgItem(dialog, control.id);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(lstrcmpiA(ClassNameOf(window).c_str(), control.className), 0);
            const DWORD controlStyle = GetWindowLongW(window, GWL_STYLE);
            EXPECT_EQ(controlStyle & control.styleSet, control.styleSet);
            EXPECT_EQ(controlStyle & control.styleClear, 0u);
            EXPECT_EQ(Utf8(TextIn(dialog, control.id)), Utf8(Gbk(control.text)));
            const LOGFONTW font = FontOf(window);
            EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(programFont.lfFaceName));
            EXPECT_EQ(font.lfHeight, programFont.lfHeight);
        }
        EXPECT_EQ(GetFocus(), first);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    EXPECT_TRUE(IsWindowEnabled(Main()));
}

// Ctrl+D wherever the focus is in the main window: the list, a box, a button.
TEST_F(NameReportDialog, CtrlDOpensItFromEveryControl)
{
    const std::wstring list = WideOfUtf8(u8"姓名列表如下：\r\n张伟\r\n");
    PutCaret(list, WideOfUtf8(u8"张伟"));
    for (const ControlObject* focus : {static_cast<const ControlObject*>(NameListBox),
                                       static_cast<const ControlObject*>(SurnameBox),
                                       static_cast<const ControlObject*>(GenerateButton)}) {
        SCOPED_TRACE(ClassNameOf(Of(focus)));
        CtrlHeld ctrl;
        bool shortcut = false;
        RunDialogFrom(
            [&] {
                const MSG message{Of(focus), WM_KEYDOWN, 'D', 1, 0, {}};
                shortcut = RunControlShortcut(message);
            },
            {[&](HWND dialog) {
                 ctrl.Release();
                 ASSERT_NE(dialog, nullptr);
                 EXPECT_EQ(Utf8(TextIn(dialog, ReportNameBox)), Utf8(Gbk(u8"张伟")));
                 PressDialogKey(dialog, VK_ESCAPE);
             }});
        ctrl.Release();
        EXPECT_TRUE(shortcut);
    }
}

TEST_F(NameReportDialog, TheNameBoxStartsWithTheCaretsNameSelectedAndItsReportShown)
{
    const std::wstring list = WideOfUtf8(u8"姓名列表如下：\r\n张伟\r\n欧阳伟强\tōuyáng wěiqiáng\r\n\r\n 李白 ");
    struct Case {
        const char* what;
        const char8_t* at;
        const char8_t* name;
    };
    static const Case cases[] = {
        {"the header", u8"姓名列表", u8""},
        {"the first name", u8"张伟", u8"张伟"},
        {"a line with its reading after a tab", u8"ōuyáng", u8"欧阳伟强"},
        {"an empty line", u8"\r\n\r\n", u8""},
        {"the last line, without a line break", u8"白", u8"李白"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring at = WideOfUtf8(c.at);
        PutCaret(list, at);
        if (at == L"\r\n\r\n") {
            const LRESULT found = list.find(at) + 2;
            SendMessageW(Of(NameListBox), EM_SETSEL, found, found);
        }
        RunDialog({[&](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            const std::string name = Gbk(c.name);
            HWND box = GetDlgItem(dialog, ReportNameBox);
            EXPECT_EQ(Utf8(TextIn(dialog, ReportNameBox)), Utf8(name));
            DWORD from = 1, to = 0;
            SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
            EXPECT_EQ(from, 0u);
            EXPECT_EQ(to, static_cast<DWORD>(WideTextOf(box).size())) << "the name is not selected";
            EXPECT_EQ(GetFocus(), box);
            if (name.empty()) EXPECT_EQ(TextIn(dialog, ReportBox), "") << "a report with no name asked for";
            else ExpectReportOf(dialog, name);
            PressDialogKey(dialog, VK_ESCAPE);
        }});
    }
}

// With a birth in force the report gains its birth lines; once it is cleared, they are gone.
TEST_F(NameReportDialog, TheReportTellsOfTheBirthInForce)
{
    PutCaret(WideOfUtf8(u8"姓名列表如下：\r\n张伟\r\n"), WideOfUtf8(u8"张伟"));
    const BirthMoment birth = StoredBirth("1990-02-04 11:30");
    SetBirth(birth);
    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        const std::string report = TextIn(dialog, ReportBox);
        EXPECT_EQ(Utf8(report), Utf8(NameReport(Gbk(u8"张伟"), &birth)));
        EXPECT_NE(report.find(Gbk(u8"\r\n八字：庚午 戊寅 庚子 壬午\r\n")), std::string::npos) << Utf8(report);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
    SetBirth(std::nullopt);
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ExpectReportOf(dialog, Gbk(u8"张伟"));
        EXPECT_EQ(TextIn(dialog, ReportBox).find(Gbk(u8"八字：")), std::string::npos);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
}

// Enter shows the report of the name typed, blanks and all as typed, and of input that cannot
// be read (answered in the report itself); the dialog stays open and the box keeps the focus.
TEST_F(NameReportDialog, EnterShowsTheReportOfTheTypedNameAndKeepsTheDialogOpen)
{
    std::string pasted;
    for (int i = 0; i < 10000; ++i) pasted += Gbk(u8"张");
    const std::string typed[] = {Gbk(u8"司马光"), Gbk(u8"  王小明 "), "abc", Gbk(u8"张"), "", pasted};
    std::vector<DialogStep> planned;
    for (const std::string& name : typed) {
        planned.push_back([&name](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            HWND box = GetDlgItem(dialog, ReportNameBox);
            SetWindowTextW(box, WideOfGbk(name).c_str());
            SetFocus(box);
            PressDialogKey(dialog, VK_RETURN);
        });
        planned.push_back([&name](HWND dialog) {
            ASSERT_NE(dialog, nullptr) << "Enter closed the dialog";
            ExpectReportOf(dialog, name);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, ReportNameBox));
        });
    }
    // Enter in the report box shows the name box's report too.
    planned.push_back([](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetWindowTextW(GetDlgItem(dialog, ReportNameBox), WideOfUtf8(u8"李白").c_str());
        SetFocus(GetDlgItem(dialog, ReportBox));
        PressDialogKey(dialog, VK_RETURN);
    });
    planned.push_back([](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ExpectReportOf(dialog, Gbk(u8"李白"));
        PressDialogKey(dialog, VK_ESCAPE);
    });
    RunDialog(std::move(planned));
}

// Enter on the caret line's name, unchanged, shows the report the dialog opened with: the name
// read as its line reads it. Once the name box is edited, even back to the same text, Enter
// reads the name as typed.
TEST_F(NameReportDialog, EnterOnTheCaretLinesUnchangedNameReadsItAsTheLineDoes)
{
    struct Case {
        const char* what;
        const char8_t* line;
    };
    static const Case cases[] = {
        {"a surname the reading splits off", u8"宗政伟\tzōng zhèngwěi"},
        {"a book's name in 繁体字", u8"白髮\tbái fā"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = Gbk(c.line);
        const std::string name = line.substr(0, line.find('\t'));
        const std::string asTheLineReads = NameReport(name, nullptr, line.substr(line.find('\t') + 1), NameFrom::ListLine);
        ASSERT_NE(Utf8(asTheLineReads), Utf8(NameReport(name))) << "the case shows no difference";
        PutCaret(WideOfGbk(Gbk(u8"姓名列表如下：\r\n") + line + "\r\n"), WideOfGbk(name));
        RunDialog({[&](HWND dialog) {
                       ASSERT_NE(dialog, nullptr);
                       EXPECT_EQ(Utf8(TextIn(dialog, ReportBox)), Utf8(asTheLineReads));
                       PressDialogKey(dialog, VK_RETURN);
                   },
                   [&](HWND dialog) {
                       ASSERT_NE(dialog, nullptr);
                       EXPECT_EQ(Utf8(TextIn(dialog, ReportBox)), Utf8(asTheLineReads)) << "Enter read it as typed";
                       SetWindowTextW(GetDlgItem(dialog, ReportNameBox), WideOfGbk(name).c_str());
                       PressDialogKey(dialog, VK_RETURN);
                   },
                   [&](HWND dialog) {
                       ASSERT_NE(dialog, nullptr);
                       ExpectReportOf(dialog, name);
                       PressDialogKey(dialog, VK_ESCAPE);
                   }});
    }
}

TEST_F(NameReportDialog, EscTheCloseBoxAndCloseEndIt)
{
    struct Case {
        const char* what;
        void (*close)(HWND dialog);
    };
    static const Case cases[] = {
        {"Esc in the name box", [](HWND dialog) { PressDialogKey(dialog, VK_ESCAPE); }},
        {"Esc in the report box",
         [](HWND dialog) {
             SetFocus(GetDlgItem(dialog, ReportBox));
             PressDialogKey(dialog, VK_ESCAPE);
         }},
        {"the close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"关闭", [](HWND dialog) { SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The one step closes it: left open, RunDialog would say so.
        RunDialog({[&c](HWND dialog) {
            ASSERT_NE(dialog, nullptr);
            c.close(dialog);
        }});
        EXPECT_TRUE(IsWindowEnabled(Main()));
        EXPECT_TRUE(IsWindow(Main()));
    }
}

// 复制 puts the report on the clipboard as the list's copy does: GBK, its Unicode form and the
// Chinese locale, under a window of the program; the dialog says how it went.
TEST_F(NameReportDialog, CopyPutsTheReportOnTheClipboard)
{
    const std::string name = Gbk(u8"欧阳伟强");
    const std::string report = NameReport(name);
    PutCaret(WideOfUtf8(u8"姓名列表如下：\r\n欧阳伟强\r\n"), WideOfUtf8(u8"欧阳"));
    const std::string before = Gbk(u8"原来的文字");
    ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, before));
    RunDialog({[&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   {
                       ClipboardHolderProcess holder;
                       ASSERT_TRUE(holder.holding());
                       SendMessageW(GetDlgItem(dialog, ReportCopyButton), BM_CLICK, 0, 0);
                   }
                   EXPECT_EQ(Utf8(TextIn(dialog, ReportCopyOutcome)),
                             Utf8(Gbk(u8"复制失败：剪贴板正被其他程序使用，请稍后再试。")));
                   EXPECT_EQ(ClipboardText(), before);
                   SendMessageW(GetDlgItem(dialog, ReportCopyButton), BM_CLICK, 0, 0);
               },
               [&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr) << "复制 closed the dialog";
                   EXPECT_EQ(Utf8(TextIn(dialog, ReportCopyOutcome)), Utf8(Gbk(u8"名字详情已经复制到剪贴板。")));
                   EXPECT_EQ(Utf8(ClipboardText().value_or("")), Utf8(report));
                   EXPECT_TRUE(ClipboardUnicodeText() == WideOfGbk(report));
                   EXPECT_EQ(ClipboardLocale(), 0x0804u);
                   EXPECT_EQ(ClipboardOwnerProcess(), GetCurrentProcessId());
                   // The next report clears the outcome: it was said of the last.
                   PressDialogKey(dialog, VK_RETURN);
               },
               [](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(TextIn(dialog, ReportCopyOutcome), "");
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
}

// Before any report there is nothing to copy: 复制 says so and the clipboard keeps what it held.
TEST_F(NameReportDialog, CopyWithNoReportLeavesTheClipboardAlone)
{
    PutCaret(WideOfUtf8(u8"姓名列表如下：\r\n"), WideOfUtf8(u8"姓名"));
    const std::string before = Gbk(u8"原来的文字");
    ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, before));
    const DWORD sequence = GetClipboardSequenceNumber();
    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(TextIn(dialog, ReportBox), "");
        SendMessageW(GetDlgItem(dialog, ReportCopyButton), BM_CLICK, 0, 0);
        EXPECT_EQ(Utf8(TextIn(dialog, ReportCopyOutcome)), Utf8(Gbk(u8"没有可复制的名字详情，剪贴板保持原样。")));
        EXPECT_EQ(ClipboardText(), before);
        EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "the clipboard was emptied or written";
        PressDialogKey(dialog, VK_ESCAPE);
    }});
}

// The box holds a four-character name's report whole at 96 dots an inch: the report's own and
// one of about eighteen lines with long English glosses, which wrap.
TEST_F(NameReportDialog, TheReportBoxHoldsAFourCharacterNamesReportWithoutScrolling)
{
    std::string sample;
    const char8_t* lines[] = {
        u8"姓名：欧阳伟强", u8"繁体：歐陽偉強", u8"拼音：ōuyáng wěiqiáng",
        u8"欧 ōu 简体 8 画 康熙 15 画（歐） 一级 GB 2312 to vomit; translit.: Europe; surname",
        u8"阳 yáng 简体 6 画 康熙 17 画（陽） 一级 GB 2312 'male' principle; light; sun; south side of a hill",
        u8"伟 wěi 简体 6 画 康熙 11 画（偉） 一级 GB 2312 great, robust; extraordinary",
        u8"强 qiáng 简体 12 画 康熙 11 画（強） 一级 GB 2312 strong, powerful, energetic; force, compel",
        u8"五格：天格 33 人格 28 地格 22 外格 27 总格 49", u8"数理：天格 33 吉 人格 28 凶 地格 22 凶 外格 27 半吉 总格 49 半吉",
        u8"三才：火 金 木", u8"名字五行：伟 无（人），强 无（弓）",
        u8"声调：阴平 阳平 上声 阳平", u8"谐音：无", u8"多音：无",
    };
    for (const char8_t* line : lines) sample += Gbk(line) + "\r\n";
    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        HWND box = GetDlgItem(dialog, ReportBox);
        HDC dc = GetDC(box);
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(box, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(box, dc);
        RECT client{};
        GetClientRect(box, &client);
        const LONG shown = client.bottom / metrics.tmHeight;
        EXPECT_GE(shown, 20) << "room for eighteen lines and two wraps";
        for (const std::string& report : {sample, NameReport(Gbk(u8"欧阳伟强"))}) {
            SCOPED_TRACE(Utf8(report));
            SetWindowTextW(box, WideOfGbk(report).c_str());
            // The lines as the box wraps them, the empty one after the last line break included.
            EXPECT_LE(SendMessageW(box, EM_GETLINECOUNT, 0, 0), shown);
        }
        PressDialogKey(dialog, VK_ESCAPE);
    }});
}

// A batch's line with a typed compound surname, in either script, with its reading or without:
// Ctrl+D on it reads the surname the batch wrote, and the reading the line shows.
TEST_F(NameReportDialog, CtrlDOnABatchsLineReadsItsTypedCompoundSurname)
{
    for (const char8_t* surname : {u8"单于", u8"独孤", u8"爱新觉罗", u8"欧阳"})
        for (bool traditional : {false, true})
            for (bool withReading : {true, false}) {
                const NameRecipe recipe{.surname = Gbk(surname),
                                        .choices = {.traditional = traditional},
                                        .options = {.withReading = withReading}};
                const std::string batch = GenerateNames(1, recipe).names.c_str();
                const std::string line = batch.substr(0, batch.find("\r\n"));
                const std::string name = line.substr(0, line.find('\t'));
                SCOPED_TRACE(Utf8(line));
                PutCaret(WideOfGbk(Gbk(u8"姓名列表如下：\r\n") + batch), WideOfGbk(name));
                CtrlHeld ctrl;
                RunDialogFrom(
                    [&] {
                        RunControlShortcut(MSG{Of(NameListBox), WM_KEYDOWN, 'D', 1, 0, {}});
                    },
                    {[&](HWND dialog) {
                        ctrl.Release();
                        ASSERT_NE(dialog, nullptr);
                        const std::string report = TextIn(dialog, ReportBox);
                        const std::string written = traditional ? TraditionalSurname(Gbk(surname)) : Gbk(surname);
                        // The surname's characters have their lines first, after 姓名, 繁体 and 拼音.
                        const std::string firstCharacterLine = report.substr(report.find("\r\n", report.find(Gbk(u8"拼音："))) + 2);
                        EXPECT_EQ(Utf8(firstCharacterLine.substr(0, 2)), Utf8(written.substr(0, 2)));
                        EXPECT_NE(report.find(Gbk(u8"拼音：") + SurnameReadingOf(Gbk(surname)) + " "), std::string::npos)
                            << Utf8(report);
                        if (withReading) {
                            EXPECT_NE(report.find(Gbk(u8"拼音：") + line.substr(line.find('\t') + 1) + "\r\n"), std::string::npos)
                                << Utf8(report);
                        }
                        PressDialogKey(dialog, VK_ESCAPE);
                    }});
                ctrl.Release();
            }
}

// Ctrl+D on a book's line without its reading splits the name where the line's verse holds its
// given name: 东 + 门涉, though 东门 is a surname too.
TEST_F(NameReportDialog, CtrlDOnABooksLineReadsTheGivenNameItsVerseHolds)
{
    const std::string verse = Gbk(u8"《楚辞·七谏·哀命》念私门之正匠兮，遥涉江而远去。");
    const std::string name = Gbk(u8"东门涉");
    PutCaret(WideOfGbk(Gbk(u8"姓名列表如下：\r\n") + name + "\t" + verse + "\r\n"), WideOfGbk(name));
    CtrlHeld ctrl;
    RunDialogFrom(
        [&] {
            RunControlShortcut(MSG{Of(NameListBox), WM_KEYDOWN, 'D', 1, 0, {}});
        },
        {[&](HWND dialog) {
             ctrl.Release();
             ASSERT_NE(dialog, nullptr);
             const std::string report = TextIn(dialog, ReportBox);
             EXPECT_EQ(Utf8(report), Utf8(NameReport(name, nullptr, {}, NameFrom::ListLine, verse)));
             EXPECT_NE(report.find(Gbk(u8"拼音：dōng ménshè\r\n")), std::string::npos) << Utf8(report);
             PressDialogKey(dialog, VK_RETURN);
         },
         [&](HWND dialog) {
             ASSERT_NE(dialog, nullptr);
             EXPECT_NE(TextIn(dialog, ReportBox).find(Gbk(u8"拼音：dōng ménshè\r\n")), std::string::npos)
                 << "Enter read the unchanged name as typed";
             PressDialogKey(dialog, VK_ESCAPE);
         }});
    ctrl.Release();
}

// A character that GBK lacks is named in the report by itself and its code, as the surname's
// check names it; 复制 puts it on the clipboard as it stands.
TEST_F(NameReportDialog, ACharacterOutsideGbkIsNamedWithItsCode)
{
    const std::wstring typed = L" \x5F20\xD840\xDC00";  // a blank, 张 and U+20000
    const std::wstring expected = WideOfUtf8(u8"无法读取：第 2 个字“") + L"\xD840\xDC00" + WideOfUtf8(u8"”（U+20000）不在 GBK 里\r\n");
    RunDialog({[&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   SetWindowTextW(GetDlgItem(dialog, ReportNameBox), typed.c_str());
                   SetFocus(GetDlgItem(dialog, ReportNameBox));
                   PressDialogKey(dialog, VK_RETURN);
               },
               [&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_TRUE(WideTextOf(GetDlgItem(dialog, ReportBox)) == expected);
                   SendMessageW(GetDlgItem(dialog, ReportCopyButton), BM_CLICK, 0, 0);
                   EXPECT_TRUE(ClipboardUnicodeText() == expected);
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
}

// Modal: a click that still reaches a button of the disabled main window, an item of its window
// menu, or the command itself again, runs nothing while it is open.
TEST_F(NameReportDialog, NoCommandOfTheMainWindowRunsWhileItIsOpen)
{
    const std::string before = TextOf(Of(NameListBox));
    int dialogsSeen = 0;
    RunDialog({[&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   SendMessageW(Of(GenerateButton), BM_CLICK, 0, 0);
                   SendMessageW(Main(), WM_SYSCOMMAND, ShowPinyinCommand, 0);
                   PostMessageW(Main(), WM_SYSCOMMAND, NameReportCommand, 0);
                   SendMessageW(Main(), WM_SYSCOMMAND, NameChoicesCommand, 0);
               },
               [&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   // Still the one dialog: no second opened over it.
                   for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, L"#32770", nullptr)) != nullptr;)
                       if (IsWindowVisible(w)) ++dialogsSeen;
                   PressDialogKey(dialog, VK_ESCAPE);
               }});
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    RethrowPendingException();
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_EQ(TextOf(Of(NameListBox)), before);
    EXPECT_FALSE(CurrentNameOptions().withReading);
}

// During a batch neither the item (sent or posted) nor Ctrl+D opens the dialog, then or after.
TEST_F(NameReportDialog, NeitherTheItemNorCtrlDOpensItDuringABatch)
{
    EXPECT_EQ(DialogsOpenedDuringABatch(NameReportCommand, 'D', Title), 0);
    EXPECT_TRUE(GetMenuState(Menu(), NameReportCommand, MF_BYCOMMAND) != static_cast<UINT>(-1));
    // Once the batch is over the item opens it again.
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        PressDialogKey(dialog, VK_ESCAPE);
    }});
}

}  // namespace
