// One batch at a time, through the real routes: every command that arrives during a batch (a
// BM_CLICK sent or posted to each button, a posted WM_COMMAND, each item of the window menu) is
// dropped, the buttons and items show it, and all comes back however the batch ends; another
// hand's change of the list, the end of the session and a pending exception end the batch.
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/birth/birth_item.h"
#include "app/form/form_objects.h"
#include "app/choices/name_choices_item.h"
#include "app/menu/name_options.h"
#include "app/menu/name_source_menu.h"
#include "app/settings/settings_in_force.h"
#include "app/save/save_list.h"
#include "app/shortlist/shortlist_commands.h"
#include "support/built_form.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "gui/core/system_commands.h"
#include "gui/core/window_handle.h"
#include "support/clipboard_contents.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

const std::string header = Gbk(u8"姓名列表如下：\r\n");

// What a test does once, from a timer, while the batch is pumping the queue (its progress shows).
std::function<void()> duringBatch;
bool ranDuringBatch = false;
bool pressEscAfter = true;

bool ProgressShown(HWND main)
{
    return WindowTextOf(main).rfind(Gbk(u8"正在添加姓名… "), 0) == 0;
}

void CALLBACK RunDuringBatch(HWND main, UINT, UINT_PTR, DWORD)
{
    if (ranDuringBatch || !ProgressShown(main)) return;
    ranDuringBatch = true;
    duringBatch();
    if (pressEscAfter) PostMessageA(GetFocus() ? GetFocus() : main, WM_KEYDOWN, VK_ESCAPE, 0);
}

int Lines(const std::string& text)
{
    int lines = 0;
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    return lines;
}

class BatchGuard : public BuiltForm {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        BuiltForm::SetUp();
        ranDuringBatch = false;
        pressEscAfter = true;
    }
    void TearDown() override
    {
        BuiltForm::TearDown();
        DeleteStoredSettings();
    }

    // A batch of 300,000 names, with action run once while it pumps.
    void BatchWith(std::function<void()> action)
    {
        duringBatch = std::move(action);
        ranDuringBatch = false;
        Type(CountBox, "300000");
        const UINT_PTR timer = SetTimer(Main(), 77, 30, &RunDuringBatch);
        Click(GenerateButton);
        KillTimer(Main(), timer);
        ASSERT_TRUE(ranDuringBatch) << "the batch never pumped";
    }

    HMENU Menu() const { return GetSystemMenu(Main(), FALSE); }
    bool Grayed(UINT command) const { return GetMenuState(Menu(), command, MF_BYCOMMAND) & MF_GRAYED; }
};

std::vector<HWND> Buttons()
{
    std::vector<HWND> buttons;
    for (const ControlObject* button : {ClearButton, GenerateButton, CopyButton, ExitButton})
        buttons.push_back(AsWindow(button->handle));
    return buttons;
}

// Each command, sent and posted, during a batch: nothing of it happens, then or later.
TEST_F(BatchGuard, EveryCommandDuringABatchIsDropped)
{
    struct Case {
        const char* name;
        std::function<void(HWND main)> send;
    };
    auto click = [](const ControlObject* button, bool posted) {
        return [button, posted](HWND) {
            if (posted) PostMessageA(Of(button), BM_CLICK, 0, 0);
            else SendMessageA(Of(button), BM_CLICK, 0, 0);
        };
    };
    auto command = [](const ControlObject* button) {
        return [button](HWND main) {
            PostMessageA(main, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Of(button)), BN_CLICKED), LPARAM(Of(button)));
        };
    };
    auto item = [](UINT id, bool posted) {
        return [id, posted](HWND main) {
            if (posted) PostMessageA(main, WM_SYSCOMMAND, id, 0);
            else SendMessageA(main, WM_SYSCOMMAND, id, 0);
        };
    };
    const Case cases[] = {
        {"BM_CLICK sent to Clear", click(ClearButton, false)},
        {"BM_CLICK posted to Clear", click(ClearButton, true)},
        {"BM_CLICK sent to Generate", click(GenerateButton, false)},
        {"BM_CLICK posted to Generate", click(GenerateButton, true)},
        {"BM_CLICK sent to Copy", click(CopyButton, false)},
        {"BM_CLICK posted to Copy", click(CopyButton, true)},
        {"BM_CLICK sent to Exit", click(ExitButton, false)},
        {"BM_CLICK posted to Exit", click(ExitButton, true)},
        {"WM_COMMAND posted for Clear", command(ClearButton)},
        {"WM_COMMAND posted for Generate", command(GenerateButton)},
        {"ShowPinyin sent", item(ShowPinyinCommand, false)},
        {"ShowPinyin posted", item(ShowPinyinCommand, true)},
        {"UniqueNames sent", item(UniqueNamesCommand, false)},
        {"UniqueNames posted", item(UniqueNamesCommand, true)},
        {"NameChoices sent", item(NameChoicesCommand, false)},
        {"NameChoices posted", item(NameChoicesCommand, true)},
        {"Birth sent", item(BirthCommand, false)},
        {"Birth posted", item(BirthCommand, true)},
        {"SaveList sent", item(SaveListCommand, false)},
        {"SaveList posted", item(SaveListCommand, true)},
        {"KeepNames sent", item(KeepNamesCommand, false)},
        {"KeepNames posted", item(KeepNamesCommand, true)},
        {"Shortlist sent", item(ShortlistCommand, false)},
        {"Shortlist posted", item(ShortlistCommand, true)},
        {"a source's item sent", item(NameSourceCommand + 0x10, false)},
        {"a source's item posted as Wine 8 posts it, a menu's WM_COMMAND", [](HWND main) {
             PostMessageA(main, WM_COMMAND, MAKEWPARAM(NameSourceCommand + 0x10, 0), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(ClearButton);
        ASSERT_TRUE(PlaceOnClipboard(CF_TEXT, "before"));
        FatalCapture capture;  // a copy's notice or the exit would show here
        BatchWith([&] { c.send(Main()); });
        // What was posted meets a batch that has ended: it must not run then either.
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        RethrowPendingException();
        EXPECT_TRUE(IsWindow(Main()));
        EXPECT_TRUE(capture.boxes().empty());
        EXPECT_EQ(ClipboardText(), "before");
        const std::string list = TextOf(Of(NameListBox));
        EXPECT_EQ(list.substr(0, header.size()), header) << "not cleared";
        const int names = Lines(list) - 1;
        EXPECT_GT(names, 0) << "not cleared";
        EXPECT_LT(names, 300000) << "stopped by Esc, and no second batch";
        EXPECT_FALSE(CurrentNameOptions().withReading);
        EXPECT_FALSE(CurrentNameOptions().noRepeats);
        EXPECT_FALSE(GetMenuState(Menu(), ShowPinyinCommand, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_FALSE(GetMenuState(Menu(), UniqueNamesCommand, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_EQ(CurrentNameSource(), NameSource::CommonChars);
        EXPECT_EQ(WindowTextOf(Main()).find(Gbk(u8" — 候选名单")), std::string::npos) << "a keep's line";
    }
    // After the batch every command works again.
    Click(ClearButton);
    EXPECT_EQ(TextOf(Of(NameListBox)), header);
    SendMessageA(Main(), WM_SYSCOMMAND, ShowPinyinCommand, 0);
    EXPECT_TRUE(CurrentNameOptions().withReading);
}

struct Shown {
    std::vector<bool> buttonsEnabled;
    std::vector<bool> itemsGrayed;
};

// The buttons, and every item the program added to the window menu (the options, the choices,
// the save, and any added later).
Shown ShownNow(HWND main)
{
    Shown shown;
    for (HWND button : Buttons()) shown.buttonsEnabled.push_back(IsWindowEnabled(button));
    for (UINT command : SystemCommandsOf(main))
        shown.itemsGrayed.push_back(GetMenuState(GetSystemMenu(main, FALSE), command, MF_BYCOMMAND) & MF_GRAYED);
    return shown;
}

// The buttons are disabled and the program's items grayed while the batch goes in, and enabled
// again however it ends: done, stopped by Esc, refused by the list, ended by an exception.
TEST_F(BatchGuard, TheButtonsAndItemsShowTheBatchAndComeBackHoweverItEnds)
{
    const size_t items = SystemCommandsOf(Main()).size();
    ASSERT_GE(items, 4u);
    const Shown idle{{true, true, true, true}, std::vector<bool>(items, false)};
    const Shown busy{{false, false, false, false}, std::vector<bool>(items, true)};
    Shown during;
    auto look = [&] { during = ShownNow(Main()); };

    // Done: the whole batch goes in.
    pressEscAfter = false;
    BatchWith(look);
    EXPECT_EQ(Lines(TextOf(Of(NameListBox))) - 1, 300000);
    EXPECT_EQ(during.buttonsEnabled, busy.buttonsEnabled);
    EXPECT_EQ(during.itemsGrayed, busy.itemsGrayed);
    EXPECT_EQ(ShownNow(Main()).buttonsEnabled, idle.buttonsEnabled);
    EXPECT_EQ(ShownNow(Main()).itemsGrayed, idle.itemsGrayed);

    // Stopped by Esc.
    Click(ClearButton);
    pressEscAfter = true;
    BatchWith(look);
    EXPECT_EQ(during.buttonsEnabled, busy.buttonsEnabled);
    EXPECT_EQ(ShownNow(Main()).buttonsEnabled, idle.buttonsEnabled);
    EXPECT_EQ(ShownNow(Main()).itemsGrayed, idle.itemsGrayed);

    // Refused partway by the list.
    Click(ClearButton);
    pressEscAfter = false;
    {
        FatalCapture capture;
        BatchWith([&] {
            look();
            SendMessageA(Of(NameListBox), EM_SETLIMITTEXT, GetWindowTextLengthA(Of(NameListBox)) + 1000, 0);
        });
        ASSERT_EQ(capture.boxes().size(), 1u);
        EXPECT_EQ(capture.boxes()[0].text, Gbk(u8"姓名列表放不下这批姓名的其余部分啦，已经加入的姓名都完整保留。"));
        EXPECT_EQ(capture.boxes()[0].style, static_cast<UINT>(MB_ICONWARNING));
    }
    EXPECT_EQ(ShownNow(Main()).buttonsEnabled, idle.buttonsEnabled);
    SendMessageA(Of(NameListBox), EM_SETLIMITTEXT, 0, 0);

    // Ended by an exception that a handler left pending in the batch's pump: it leaves the click
    // (the way to the fatal path), right after the dispatch that left it.
    Click(ClearButton);
    ranDuringBatch = false;
    pressEscAfter = false;
    duringBatch = [&] { KeepPendingException(std::make_exception_ptr(std::runtime_error("handler failed"))); };
    Type(CountBox, "300000");
    const UINT_PTR timer = SetTimer(Main(), 77, 30, &RunDuringBatch);
    EXPECT_THROW(Click(GenerateButton), std::runtime_error);
    KillTimer(Main(), timer);
    ASSERT_TRUE(ranDuringBatch);
    EXPECT_LT(Lines(TextOf(Of(NameListBox))) - 1, 300000);
    EXPECT_EQ(ShownNow(Main()).buttonsEnabled, idle.buttonsEnabled);
    EXPECT_EQ(ShownNow(Main()).itemsGrayed, idle.itemsGrayed);
    EXPECT_EQ(TextOf(Main()), Gbk(u8"Tovira --  专业起名工具")) << "the title is back";
}

// The focus is where it was once the batch is over, even on the button that was disabled.
TEST_F(BatchGuard, TheFocusComesBackToTheButtonPressed)
{
    SetForegroundWindow(Main());
    SetFocus(Of(GenerateButton));
    pressEscAfter = true;
    BatchWith([] {});
    EXPECT_EQ(GetFocus(), Of(GenerateButton));
}

// Another hand changes the list during a batch: the batch stops and adds nothing more; the
// list holds what that hand wrote.
TEST_F(BatchGuard, AChangeOfTheListByAnotherHandStopsTheBatch)
{
    struct Case {
        const char* name;
        std::function<void(HWND list)> change;
        std::function<void(const std::string& before, const std::string& after)> expect;
    };
    const std::string written = Gbk(u8"别人写的名单\r\n");
    // Another hand writes in UTF-16, as any program does to a Unicode control whatever its code page.
    const std::wstring writtenWide = WideOfGbk(written);
    const Case cases[] = {
        {"WM_SETTEXT", [&](HWND list) { SendMessageW(list, WM_SETTEXT, 0, LPARAM(writtenWide.c_str())); },
         [&](const std::string&, const std::string& after) { EXPECT_EQ(after, written); }},
        {"EM_REPLACESEL at the end",
         [&](HWND list) { SendMessageW(list, EM_REPLACESEL, FALSE, LPARAM(writtenWide.c_str())); },
         [&](const std::string& before, const std::string& after) {
             EXPECT_EQ(after.substr(0, before.size()), before);
             EXPECT_EQ(after.substr(after.size() - written.size()), written) << "nothing after it";
         }},
        {"WM_PASTE at the start",
         [&](HWND list) {
             // In UTF-16, its closing NUL included: CF_TEXT alone would be read in the system's code page.
             ASSERT_TRUE(PlaceOnClipboard(CF_UNICODETEXT, std::string(reinterpret_cast<const char*>(writtenWide.c_str()),
                                                                      (writtenWide.size() + 1) * sizeof(wchar_t))));
             SendMessageA(list, EM_SETSEL, 0, 0);
             SendMessageA(list, WM_PASTE, 0, 0);
         },
         [&](const std::string& before, const std::string& after) { EXPECT_EQ(after, written + before); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(ClearButton);
        pressEscAfter = false;
        std::string before, after;
        BatchWith([&] {
            before = TextOf(Of(NameListBox));
            c.change(Of(NameListBox));
            after = TextOf(Of(NameListBox));
        });
        EXPECT_TRUE(TextOf(Of(NameListBox)) == after) << "nothing appended after the change";
        c.expect(before, after);
        EXPECT_LT(Lines(before), 300001);
    }
}

// The end of the session during a batch: the batch stops first, then the window closes.
TEST_F(BatchGuard, TheEndOfTheSessionStopsTheBatchThenCloses)
{
    for (UINT message : {UINT(WM_QUERYENDSESSION), UINT(WM_ENDSESSION)}) {
        SCOPED_TRACE(message);
        Click(ClearButton);
        pressEscAfter = false;
        LRESULT answer = -1;
        BatchWith([&] { answer = SendMessageA(Main(), message, TRUE, 0); });
        if (message == WM_QUERYENDSESSION) {
            EXPECT_EQ(answer, TRUE) << "the session may end";
        }
        EXPECT_LT(Lines(TextOf(Of(NameListBox))) - 1, 300000);
        EXPECT_TRUE(IsWindow(Main())) << "the window stays until the batch is over";
        MSG close;
        EXPECT_TRUE(PeekMessageA(&close, Main(), WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "the close comes after";
    }
}

}  // namespace
