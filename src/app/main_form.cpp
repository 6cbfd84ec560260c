// BuildMainForm and the main window's creation event.
#include "app/main_form.h"

#include <windows.h>

#include <algorithm>

#include "app/birth/birth_item.h"
#include "app/form/command_state.h"
#include "app/form/form_layout.h"
#include "app/form/form_objects.h"
#include "app/form/main_form_bindings.h"
#include "app/choices/name_choices_item.h"
#include "app/menu/name_options.h"
#include "app/menu/name_source_menu.h"
#include "app/form/page_address.h"
#include "app/report/name_report_item.h"
#include "app/save/save_list.h"
#include "app/shortlist/shortlist_commands.h"
#include "app/form/window_placement.h"
#include "gui/core/control_kind.h"
#include "gui/window/deferred_call.h"
#include "gui/window/dialog_keys.h"
#include "gui/window/message_loop.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/names/name_tables.h"
#include "runtime/memory/conversions.h"
#include "runtime/fatal/runtime_error.h"
#include "runtime/system/screen.h"
#include "runtime/text/text.h"

const char MainWindowCaption[] = "Tovira --  专业起名工具";

namespace {

// The readings' column starts after the first, a book's citation after the second.
const char LongestUsualName[] = "欧阳伟强";
const char LongestUsualReading[] = "ōuyáng wěiqiáng";

// What follows a name's tab stands in one column after the longest usual name and a blank;
// with readings, the citation after the next tab stands in one column after the longest usual
// reading and a blank. Tab stops are in dialog template units: a quarter of the font's average
// character width as a dialog computes it (the width of the 52 Latin letters over 26, halved
// and rounded).
void SetListTabStops(HWND list)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC dc = GetDC(list);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    const SIZE name = TextExtent(dc, LongestUsualName);
    const SIZE reading = TextExtent(dc, LongestUsualReading);
    const SIZE alphabet = TextExtent(dc, letters);
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    int32_t unitWidth = std::max<int32_t>((alphabet.cx / 26 + 1) / 2, 1);
    auto units = [&](int32_t pixels) { return static_cast<UINT>((pixels * 4 + unitWidth - 1) / unitWidth); };
    const UINT stops[] = {units(name.cx + unitWidth), units(name.cx + unitWidth + reading.cx + unitWidth)};
    SendMessageW(list, EM_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
}

}  // namespace

void CreateBrowserPanel()
{
    // The page is in the program's own file, found under whatever name the file has now.
    BrowserPanel->CreateShowing(MainWindow->Handle(), ProgramPageAddress(), 5, 315, 280, 55);
    PlaceInTabOrderAfter(*BrowserPanel, *NameListBox);
    JoinFormLayout(*BrowserPanel);
}

bool CreateMainForm()
{
    int32_t left = TruncateToInteger(ScreenWidth() / 2.0 - 150);
    int32_t top = TruncateToInteger(ScreenHeight() / 2.0 - 200);
    WindowCreateArguments window;
    window.caption = MainWindowCaption;
    window.left = left;
    window.top = top;
    window.width = 300;
    window.height = 405;
    window.onCreated = &OnMainWindowCreated;
    PlaceAsStored(window);
    // Shown once its controls are there: they are made without a paint each, and the window
    // appears whole. OnMainWindowCreated runs inside this call, before any control exists.
    window.show = 0;
    if (!MainWindow->Create(window)) return false;

    NameListBox->Create(MainWindow->Handle(), {}, 5, 5, 215, 305, EditMultiLine);
    SurnameLabel->Create(MainWindow->Handle(), "你的姓氏：", 225, 8, 60, 20);
    SurnameBox->Create(MainWindow->Handle(), {}, 225, 30, 60, 24);
    NameListBox->Text(NameListHeader);
    SetListTabStops(AsWindow(NameListBox->Handle()));

    // Between the two labels, with no group mark: one group, the system clears the other.
    MaleRadio->Create(MainWindow->Handle(), "男性姓名", 225, 65, 60, 24);
    FemaleRadio->Create(MainWindow->Handle(), "女性姓名", 225, 90, 60, 24);
    MaleRadio->Checked(true);

    CountLabel->Create(MainWindow->Handle(), "起名数量：", 225, 125, 60, 20);
    CountBox->Create(MainWindow->Handle(), {}, 225, 150, 60, 24);
    CountBox->Text("20");

    ClearButton->Create(MainWindow->Handle(), "清除列表", 225, 199, 60, 24);
    GenerateButton->Create(MainWindow->Handle(), "生成姓名", 225, 228, 60, 24);
    CopyButton->Create(MainWindow->Handle(), "复制文本", 225, 257, 60, 24);
    ExitButton->Create(MainWindow->Handle(), "退出软件", 225, 286, 60, 24);
    // The browser's engine is the slowest part of start-up: the panel comes once the window and
    // its controls have shown, with the first messages the loop handles.
    if (!CallAfterQueuedMessages(AsWindow(MainWindow->Handle()), &CreateBrowserPanel)) CreateBrowserPanel();

    // The keyboard: Tab goes through the controls in their on-screen order, the list last (it
    // was created first, for the ids); the radio buttons are one group (arrows move within it)
    // with one tab stop, which the system keeps on the checked button; the buttons and the list
    // are groups of their own; Enter in a box makes names.
    ArrangeTabOrder({SurnameLabel, SurnameBox, MaleRadio, FemaleRadio, CountLabel, CountBox, ClearButton,
                     GenerateButton, CopyButton, ExitButton, NameListBox});
    StartGroup(*MaleRadio);
    StartGroup(*ClearButton);
    StartGroup(*NameListBox);
    FemaleRadio->Checked(false);
    SetDefaultButton(*GenerateButton);

    ClearButton->OnClick(&ClearBinding);
    GenerateButton->OnClick(&GenerateBinding);
    CopyButton->OnClick(&CopyBinding);
    ExitButton->OnClick(&ExitProgram);
    AddNameOptionItems(AsWindow(MainWindow->Handle()));
    AddNameSourceMenu(AsWindow(MainWindow->Handle()));
    AddNameChoicesItem(AsWindow(MainWindow->Handle()));
    AddNameReportCommand(AsWindow(MainWindow->Handle()));
    AddBirthCommand(AsWindow(MainWindow->Handle()));
    AddSaveListCommand(AsWindow(MainWindow->Handle()));
    AddShortlistCommands(AsWindow(MainWindow->Handle()));
    StartFormLayout();
    RememberWindowPlacement(AsWindow(MainWindow->Handle()));
    InstallCommandGate();
    // Shown once its controls are there and its placement is restored (which may show it).
    MainWindow->Visible(true);
    return true;
}

int32_t BuildMainForm()
{
    // Without a main window the controls would have no parent: end the program instead.
    if (!CreateMainForm()) RuntimeExit(0);
    RunMessageLoop();  // its code is the quit message's, always 0 here
    return 0;
}

void OnMainWindowCreated()
{
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MainIconResource));
    HWND window = AsWindow(MainWindow->Handle());
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    LoadNameTables();
}

void ExitProgram() { RuntimeExit(0); }
