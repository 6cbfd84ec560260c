// The choices dialog on the built form: opened by its window-menu item, modal to the main
// window, its fields showing the stored choices, its keys, and what it stores or does not.
#include "app/choices/name_choices_dialog.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "app/choices/name_choices_item.h"
#include "app/settings/name_choices_store.h"
#include "app/settings/name_options_store.h"
#include "app/menu/name_options.h"
#include "app/settings/settings_in_force.h"
#include "app/settings/settings_key.h"
#include "support/window_texts.h"
#include "support/built_form.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "namegen/names/name_tables.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/notice_check.h"

namespace {

std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }

std::wstring WideOfUtf8(const std::string& utf8)
{
    std::wstring wide(utf8.size() + 1, L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }


bool HasValue(const char* name)
{
    return RegGetValueW(HKEY_CURRENT_USER, Wide(OptionsKeyPath).c_str(), Wide(name).c_str(), RRF_RT_ANY, nullptr, nullptr,
                        nullptr) == ERROR_SUCCESS;
}

std::wstring WindowWide(HWND window)
{
    return WideTextOf(window);
}

LOGFONTW FontOf(HWND window)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// What a test does while the modal dialog is open: each step runs from a timer inside the
// dialog's own message loop, with the dialog (or null once it has closed). Keys are posted to
// the focused control, as a keyboard would send them, so that the dialog manager handles them.
using Step = std::function<void(HWND dialog)>;

std::vector<Step> steps;
size_t stepsRun;
bool leftOpen;  // the steps were done and the dialog was still open

HWND OpenDialog() { return FindWindowW(L"#32770", L"\u8D77\u540D\u8BBE\u7F6E"); }  // 起名设置

void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = OpenDialog();
    if (stepsRun < steps.size()) {
        steps[stepsRun++](dialog);
        return;
    }
    KillTimer(nullptr, timer);
    // A dialog the steps left open would hold the test for ever.
    if (dialog) {
        leftOpen = true;
        EndDialog(dialog, IDCANCEL);
    }
}

void PressKey(HWND dialog, WPARAM key)
{
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : dialog, WM_KEYDOWN, key, 1);
    PostMessageW(focus ? focus : dialog, WM_KEYUP, key, 0xC0000001);
}

void SetText(HWND dialog, int id, const char8_t* utf8)
{
    SetWindowTextW(GetDlgItem(dialog, id), WideOfUtf8(U8(utf8)).c_str());
}

void SetWideText(HWND dialog, int id, const wchar_t* text) { SetWindowTextW(GetDlgItem(dialog, id), text); }

std::string FieldText(HWND dialog, int id)
{
    return WindowTextOf(GetDlgItem(dialog, id));
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void ClickItem(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

class NameChoicesDialog : public BuiltForm {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        steps.clear();
        stepsRun = 0;
        BuiltForm::SetUp();
    }
    void TearDown() override
    {
        BuiltForm::TearDown();
        DeleteStoredSettings();
    }
    // Chooses the item and runs the steps while the dialog is open: each of them runs, and the
    // dialog has closed by the end of the last.
    void RunDialog(std::vector<Step> planned)
    {
        steps = std::move(planned);
        stepsRun = 0;
        leftOpen = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, &RunStep);
        SendMessageW(Main(), WM_SYSCOMMAND, NameChoicesCommand, 0);
        KillTimer(nullptr, timer);
        RethrowPendingException();
        EXPECT_EQ(stepsRun, steps.size()) << "the dialog closed before every step ran";
        EXPECT_FALSE(leftOpen) << "the dialog stayed open after the last step";
    }
};

TEST_F(NameChoicesDialog, TheItemFollowsTheOptionsAndOpensAModalDialogWithTheProgramsFont)
{
    HMENU menu = GetSystemMenu(Main(), FALSE);
    const int count = GetMenuItemCount(menu);
    // Below the two options and the source submenu, before the report, the birth, the save and the
    // two shortlist commands.
    EXPECT_EQ(GetMenuItemID(menu, count - 8), UniqueNamesCommand);
    EXPECT_NE(GetSubMenu(menu, count - 7), nullptr);
    EXPECT_EQ(GetMenuItemID(menu, count - 6), NameChoicesCommand);
    EXPECT_EQ(MenuItemText(menu, NameChoicesCommand, MF_BYCOMMAND), L"\u8D77\u540D\u8BBE\u7F6E(&O)\u2026");  // 起名设置(&O)…

    const LOGFONTW programFont = FontOf(Of(SurnameBox));
    RunDialog({[&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), Main());
        EXPECT_FALSE(IsWindowEnabled(Main())) << "not modal";
        EXPECT_TRUE(IsWindowUnicode(dialog));
        EXPECT_EQ(WindowWide(dialog), L"\u8D77\u540D\u8BBE\u7F6E");
        const LONG style = GetWindowLongW(dialog, GWL_STYLE);
        EXPECT_TRUE(style & WS_SYSMENU) << "no close box";
        EXPECT_TRUE(style & WS_CAPTION);
        struct Control {
            int id;
            const wchar_t* className;
            const char8_t* text;
        };
        const Control controls[] = {
            {GenerationCharBox, L"Edit", u8""},       {FirstPlaceRadio, L"Button", u8"第一字"},
            {SecondPlaceRadio, L"Button", u8"第二字"}, {TwoCharsRadio, L"Button", u8"两字"},
            {OneCharRadio, L"Button", u8"一字"},       {MixedLengthRadio, L"Button", u8"一字或两字"},
            {AvoidCharsBox, L"Edit", u8""},            {TraditionalCheck, L"Button", u8"繁体字(&T)"},
            {AvoidHomophonesCheck, L"Button", u8"避开谐音(&H)"}, {AvoidSameTonesCheck, L"Button", u8"避开三字同调(&S)"},
            {AnyLevelRadio, L"Button", u8"不限"},       {FirstLevelRadio, L"Button", u8"一级字"},
            {SecondLevelRadio, L"Button", u8"一、二级字"},
            {IDOK, L"Button", u8"确定"},               {IDCANCEL, L"Button", u8"取消"},
        };
        for (const Control& control : controls) {
            SCOPED_TRACE(control.id);
            HWND window = GetDlgItem(dialog, control.id);
            ASSERT_NE(window, nullptr);
            wchar_t className[32] = {};
            GetClassNameW(window, className, 32);
            EXPECT_EQ(lstrcmpiW(className, control.className), 0);
            EXPECT_EQ(Utf8(FieldText(dialog, control.id)), Utf8(Gbk(control.text)));
            const LOGFONTW font = FontOf(window);
            EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(programFont.lfFaceName));
            EXPECT_EQ(font.lfHeight, programFont.lfHeight);
        }
        // The defaults, nothing being stored.
        EXPECT_TRUE(Checked(dialog, FirstPlaceRadio));
        EXPECT_TRUE(Checked(dialog, TwoCharsRadio));
        EXPECT_FALSE(Checked(dialog, TraditionalCheck));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, GenerationCharBox)));
        EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
        PressKey(dialog, VK_ESCAPE);
    }});
    EXPECT_TRUE(IsWindowEnabled(Main()));
    EXPECT_FALSE(HasValue(GenerationCharValue)) << "Esc stored something";
}

TEST_F(NameChoicesDialog, InvalidInputKeepsItOpenWithItsMessageAndValidInputIsStored)
{
    struct Refused {
        const char8_t* generation;
        const wchar_t* wideGeneration;
        const char8_t* avoided;
        const char8_t* message;
        int focus;
    };
    const Refused refusals[] = {
        {u8"德志", nullptr, u8"", u8"字辈只能是一个字。", GenerationCharBox},
        {u8"a", nullptr, u8"", u8"字辈须是一个汉字。", GenerationCharBox},
        {nullptr, L"\u0151", u8"", u8"字辈中的字符 U+0151 不在 GBK 字符集中，请换一个字。", GenerationCharBox},
        {u8"德", nullptr, u8"明德", u8"字辈“德”也在避讳字中。", GenerationCharBox},
    };
    std::vector<Step> planned;
    for (const Refused& refusal : refusals) {
        planned.push_back([&refusal](HWND dialog) {
            ASSERT_NE(dialog, nullptr) << Utf8(Gbk(refusal.message));
            if (refusal.generation) SetText(dialog, GenerationCharBox, refusal.generation);
            else SetWideText(dialog, GenerationCharBox, refusal.wideGeneration);
            SetText(dialog, AvoidCharsBox, refusal.avoided);
            SetFocus(GetDlgItem(dialog, AvoidCharsBox));
            PressKey(dialog, VK_RETURN);
        });
        planned.push_back([&refusal](HWND dialog) {
            ASSERT_NE(dialog, nullptr) << "closed on " << Utf8(Gbk(refusal.message));
            EXPECT_EQ(Utf8(FieldText(dialog, ChoicesMessage)), Utf8(Gbk(refusal.message)));
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, refusal.focus));
            EXPECT_FALSE(HasValue(GenerationCharValue)) << "stored on " << Utf8(Gbk(refusal.message));
        });
    }
    planned.push_back([](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetText(dialog, GenerationCharBox, u8"德");
        ClickItem(dialog, SecondPlaceRadio);
        ClickItem(dialog, MixedLengthRadio);
        SetText(dialog, AvoidCharsBox, u8"明，华");
        ClickItem(dialog, TraditionalCheck);
        PressKey(dialog, VK_RETURN);
    });
    RunDialog(std::move(planned));

    const NameChoices stored = ReadStoredNameChoices();
    EXPECT_EQ(Utf8(stored.generationChar), U8(u8"德"));
    EXPECT_EQ(stored.generationPlace, 2);
    EXPECT_EQ(stored.length, GivenNameLength::Mixed);
    EXPECT_EQ(Utf8(stored.avoidChars), U8(u8"明华"));
    EXPECT_TRUE(stored.traditional);
    EXPECT_EQ(CurrentNameChoices().avoidChars, stored.avoidChars);
}

TEST_F(NameChoicesDialog, AvoidingEveryCharacterOfATableIsRefused)
{
    std::string everyFemale = FemaleGivenCharsSource;
    RunDialog({[&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   SetWindowTextW(GetDlgItem(dialog, AvoidCharsBox), WideOfUtf8(Utf8(everyFemale)).c_str());
                   PressKey(dialog, VK_RETURN);
               },
               [](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(Utf8(FieldText(dialog, ChoicesMessage)), U8(u8"避讳的字太多：名字中已没有可用的字。"));
                   PressKey(dialog, VK_ESCAPE);
               }});
    EXPECT_FALSE(HasValue(AvoidCharsValue));
}

// Filters that leave no name for the surname in the box are refused before anything is stored:
// 王八 is itself a word. Characters of the first level only with an avoided character of every
// first-level character of the table leave no character.
TEST_F(NameChoicesDialog, FiltersThatLeaveNothingAreRefused)
{
    SetWindowTextW(Of(SurnameBox), L"\u738B\u516B");  // 王八
    RunDialog({[&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_FALSE(Checked(dialog, AvoidHomophonesCheck));
                   EXPECT_FALSE(Checked(dialog, AvoidSameTonesCheck));
                   EXPECT_TRUE(Checked(dialog, AnyLevelRadio));
                   ClickItem(dialog, AvoidHomophonesCheck);
                   PressKey(dialog, VK_RETURN);
               },
               [](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(Utf8(FieldText(dialog, ChoicesMessage)), U8(u8"这些筛选条件排除了所有的姓名，请少选一些。"));
                   EXPECT_EQ(GetFocus(), GetDlgItem(dialog, AvoidHomophonesCheck));
                   PressKey(dialog, VK_ESCAPE);
               }});
    EXPECT_FALSE(HasValue(AvoidHomophonesValue));
    EXPECT_FALSE(CurrentNameChoices().avoidHomophones);

    SetWindowTextW(Of(SurnameBox), L"");
    RunDialog({[&](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   SetText(dialog, GenerationCharBox, u8"犇");
                   ClickItem(dialog, SecondLevelRadio);
                   PressKey(dialog, VK_RETURN);
               },
               [](HWND dialog) {
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(Utf8(FieldText(dialog, ChoicesMessage)), U8(u8"字辈“犇”不在所选的常用字之内。"));
                   SetText(dialog, GenerationCharBox, u8"");
                   ClickItem(dialog, AvoidSameTonesCheck);
                   PressKey(dialog, VK_RETURN);
               }});
    // Input that stands is stored, each filter as its DWORD.
    EXPECT_EQ(ReadStoredNameChoices().commonCharsOnly, 2);
    EXPECT_TRUE(ReadStoredNameChoices().avoidSameTones);
    EXPECT_FALSE(ReadStoredNameChoices().avoidHomophones);
}

// The dialog is modal: a click that still reaches a button of the disabled main window, or an
// item of its window menu, runs nothing while it is open.
TEST_F(NameChoicesDialog, NoCommandOfTheMainWindowRunsWhileItIsOpen)
{
    const std::string before = TextOf(Of(NameListBox));
    RunDialog({[this](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SendMessageW(Of(GenerateButton), BM_CLICK, 0, 0);
        SendMessageW(Main(), WM_SYSCOMMAND, ShowPinyinCommand, 0);
        // The item again: no second dialog opens over the first.
        PostMessageW(Main(), WM_SYSCOMMAND, NameChoicesCommand, 0);
        PressKey(dialog, VK_ESCAPE);
    }});
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    RethrowPendingException();
    EXPECT_EQ(TextOf(Of(NameListBox)), before);
    EXPECT_FALSE(CurrentNameOptions().withReading);
}

class StoredNameChoicesDialog : public NameChoicesDialog {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        ASSERT_TRUE(StoreNameChoices({Gbk(u8"德"), 2, GivenNameLength::Mixed, Gbk(u8"明华"), true}));
        steps.clear();
        stepsRun = 0;
        BuiltForm::SetUp();
    }
    void ExpectStoredUnchanged()
    {
        const NameChoices stored = ReadStoredNameChoices();
        EXPECT_EQ(Utf8(stored.generationChar), U8(u8"德"));
        EXPECT_EQ(stored.length, GivenNameLength::Mixed);
        EXPECT_EQ(Utf8(stored.avoidChars), U8(u8"明华"));
        EXPECT_TRUE(stored.traditional);
    }
};

TEST_F(StoredNameChoicesDialog, TheFieldsShowTheStoredChoicesAndOneCharacterDisablesTheGenerationBox)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Utf8(FieldText(dialog, GenerationCharBox)), U8(u8"德"));
        EXPECT_TRUE(Checked(dialog, SecondPlaceRadio));
        EXPECT_FALSE(Checked(dialog, FirstPlaceRadio));
        EXPECT_TRUE(Checked(dialog, MixedLengthRadio));
        EXPECT_EQ(Utf8(FieldText(dialog, AvoidCharsBox)), U8(u8"明华"));
        EXPECT_TRUE(Checked(dialog, TraditionalCheck));
        ClickItem(dialog, OneCharRadio);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, GenerationCharBox)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, SecondPlaceRadio)));
        ClickItem(dialog, TwoCharsRadio);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, GenerationCharBox)));
        ClickItem(dialog, OneCharRadio);
        SetText(dialog, AvoidCharsBox, u8"伟");
        PressKey(dialog, VK_ESCAPE);
    }});
    ExpectStoredUnchanged();
}

TEST_F(StoredNameChoicesDialog, TheCloseBoxCancels)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetText(dialog, AvoidCharsBox, u8"伟");
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    }});
    ExpectStoredUnchanged();
    EXPECT_EQ(Utf8(CurrentNameChoices().avoidChars), U8(u8"明华"));
}

TEST_F(StoredNameChoicesDialog, OneCharacterNamesStoreNoGenerationCharacter)
{
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ClickItem(dialog, OneCharRadio);
        PressKey(dialog, VK_RETURN);
    }});
    const NameChoices stored = ReadStoredNameChoices();
    EXPECT_EQ(stored.length, GivenNameLength::One);
    EXPECT_EQ(stored.generationChar, "");
    wchar_t generation[8] = {L'?'};
    DWORD size = sizeof generation;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Wide(OptionsKeyPath).c_str(), L"GenerationChar", RRF_RT_REG_SZ, nullptr,
                           generation, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(generation), L"");
}

}  // namespace

namespace {

// The lines after the list's header.
std::vector<std::string> ListedNames(const std::string& list)
{
    std::vector<std::string> lines;
    size_t at = list.find("\r\n") + 2;
    for (size_t end; (end = list.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(list.substr(at, end - at));
    return lines;
}

class ChoicesInTheBatch : public NameChoicesDialog {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        ASSERT_TRUE(StoreNameChoices({Gbk(u8"国"), 2, GivenNameLength::Two, Gbk(u8"伟"), true}));
        steps.clear();
        stepsRun = 0;
        BuiltForm::SetUp();
    }
};

// The stored choices make the first batch, those of the dialog the next: the name in traditional
// characters, a typed surname too (张 張).
TEST_F(ChoicesInTheBatch, TheStoredChoicesAndThenTheDialogsMakeTheNextBatch)
{
    Type(SurnameBox, Gbk(u8"张"));
    Type(CountBox, "30");
    Click(GenerateButton);
    std::vector<std::string> names = ListedNames(TextOf(Of(NameListBox)));
    ASSERT_EQ(names.size(), 30u);
    for (const std::string& name : names) {
        SCOPED_TRACE(Utf8(name));
        ASSERT_EQ(name.size(), 6u);
        EXPECT_EQ(name.substr(0, 2), Gbk(u8"張"));
        EXPECT_EQ(name.substr(4), Gbk(u8"國"));
        EXPECT_NE(name.substr(2, 2), Gbk(u8"偉")) << "an avoided character";
    }

    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        ClickItem(dialog, OneCharRadio);
        ClickItem(dialog, TraditionalCheck);
        PressKey(dialog, VK_RETURN);
    }});
    Click(GenerateButton);
    names = ListedNames(TextOf(Of(NameListBox)));
    ASSERT_EQ(names.size(), 60u);
    for (size_t i = 30; i < 60; ++i) {
        SCOPED_TRACE(Utf8(names[i]));
        EXPECT_EQ(names[i].size(), 4u);
        EXPECT_EQ(names[i].substr(0, 2), Gbk(u8"张"));
        EXPECT_NE(names[i].substr(2), Gbk(u8"伟"));
    }
}

// Choices that leave nothing to make, from the registry or from a surname typed after the
// dialog let the filters through: 生成姓名 names the choice, and the list stays as it was.
class ChoicesThatLeaveNothing : public NameChoicesDialog {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        // A generation character outside the level: the dialog would refuse it, the registry holds it.
        ASSERT_TRUE(StoreNameChoices({.generationChar = Gbk(u8"犇"), .avoidHomophones = true, .commonCharsOnly = 1}));
        ASSERT_TRUE(StoreUniqueNames(true));
        steps.clear();
        stepsRun = 0;
        BuiltForm::SetUp();
    }
};

TEST_F(ChoicesThatLeaveNothing, TheNoticeNamesTheChoice)
{
    const std::string list = TextOf(Of(NameListBox));
    {
        FatalCapture capture;
        Click(GenerateButton);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONINFORMATION,
                             Gbk(u8"字辈不在所选的常用字（一级字）之内，这次没有生成姓名。")));
    }
    EXPECT_EQ(TextOf(Of(NameListBox)), list);
    // Without the generation character, 避开谐音 stays on; then the surname 王八 leaves no name.
    RunDialog({[](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        SetDlgItemTextW(dialog, GenerationCharBox, L"");
        PressKey(dialog, VK_RETURN);
    }});
    ASSERT_TRUE(ReadStoredNameChoices().avoidHomophones);
    Type(SurnameBox, Gbk(u8"王八"));
    {
        FatalCapture capture;
        Click(GenerateButton);
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_TRUE(IsNotice(capture.boxes()[0], MB_ICONINFORMATION,
                             Gbk(u8"起名设置里的筛选把这个姓氏的姓名全排除啦，这次没有生成姓名。")));
    }
    EXPECT_EQ(TextOf(Of(NameListBox)), list);
}

}  // namespace
