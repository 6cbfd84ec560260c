// The in-process form fixture.
#include "support/built_form.h"

#include "app/form/form_objects.h"
#include "app/main_form.h"
#include "app/settings/settings_key.h"
#include "app/settings/window_placement_store.h"
#include "app/save/save_list.h"
#include "app/form/window_placement.h"
#include "app/program_lifecycle.h"
#include "gui/core/control_registry.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "gui/core/window_handle.h"
#include "gui/menus/control_shortcuts.h"
#include "namegen/names/name_tables.h"
#include "runtime/memory/heap_block.h"
#include "runtime/fatal/runtime_error.h"
#include "support/dialog_steps.h"
#include "support/gbk.h"
#include "support/window_texts.h"

void BuiltForm::PrepareStartUp()
{
    StartUpProgram();
    // The fixture tears down itself; a test that wants the exit routine registers it.
    RegisterExitCallback(nullptr);
}

void BuiltForm::SetUp()
{
    // Each form starts as on a first run: at its usual place, with nothing saved before.
    RegDeleteKeyValueA(HKEY_CURRENT_USER, OptionsKeyPath, WindowPlacementValue);
    ForgetLastSave();
    PrepareStartUp();
    ASSERT_TRUE(CreateMainForm());
    HandleQueuedMessages();
}

void BuiltForm::HandleQueuedMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    RethrowPendingException();
}

void BuiltForm::TearDown()
{
    if (MainWindow && IsWindow(Main())) DestroyWindow(Main());
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    TearDownProgram();
    MainWindowHandle = 0;
}

void BuiltForm::Restart()
{
    TearDown();
    PrepareStartUp();
    ASSERT_TRUE(CreateMainForm());
}

HWND BuiltForm::Main() const { return Of(MainWindow); }

HWND BuiltForm::Of(const ControlObject* object) { return AsWindow(object->handle); }

std::string BuiltForm::TextOf(HWND window) { return WindowTextOf(window); }

void BuiltForm::Click(const ControlObject* button)
{
    SendMessageA(Of(button), BM_CLICK, 0, 0);
    RethrowPendingException();
}

void BuiltForm::Type(const ControlObject* box, const std::string& text)
{
    SetWindowTextW(Of(box), WideOfGbk(text).c_str());
}

void DeleteStoredSettings() { RegDeleteKeyA(HKEY_CURRENT_USER, OptionsKeyPath); }

void StoreRaw(const char* name, DWORD type, const void* data, DWORD size)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, OptionsKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

long long StoredDword(const char* name)
{
    DWORD value = 0, size = sizeof value, type = 0;
    if (RegGetValueA(HKEY_CURRENT_USER, OptionsKeyPath, name, RRF_RT_ANY, &type, &value, &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return -1;
    return value;
}

namespace {

// What the timers of DialogsOpenedDuringABatch share: they run inside the batch's own pump.
struct DuringABatch {
    UINT command = 0;
    char key = 0;
    std::wstring title;
    bool asked = false;
    int opened = 0;
};
DuringABatch duringABatch;

void CALLBACK CloseTheDialog(HWND, UINT, UINT_PTR, DWORD)
{
    if (HWND dialog = FindWindowW(L"#32770", duringABatch.title.c_str())) {
        ++duringABatch.opened;
        EndDialog(dialog, IDCANCEL);
    }
}

void CALLBACK AskForTheDialog(HWND main, UINT, UINT_PTR, DWORD)
{
    if (duringABatch.asked || WindowTextOf(main).rfind(Gbk(u8"正在添加姓名… "), 0) != 0) return;
    duringABatch.asked = true;
    SendMessageW(main, WM_SYSCOMMAND, duringABatch.command, 0);
    PostMessageW(main, WM_SYSCOMMAND, duringABatch.command, 0);
    CtrlHeld ctrl;
    RunControlShortcut(MSG{AsWindow(NameListBox->handle), WM_KEYDOWN, static_cast<WPARAM>(duringABatch.key), 1, 0, {}});
    ctrl.Release();
    PostMessageW(GetFocus() ? GetFocus() : main, WM_KEYDOWN, VK_ESCAPE, 0);
}

}  // namespace

int BuiltForm::DialogsOpenedDuringABatch(UINT command, char key, const std::wstring& title)
{
    duringABatch = {command, key, title};
    const UINT_PTR closer = SetTimer(nullptr, 0, 20, &CloseTheDialog);
    Type(CountBox, "300000");
    const UINT_PTR asker = SetTimer(Main(), 78, 30, &AskForTheDialog);
    Click(GenerateButton);
    KillTimer(Main(), asker);
    HandleQueuedMessages();
    RethrowPendingException();
    KillTimer(nullptr, closer);
    EXPECT_TRUE(duringABatch.asked) << "the batch never pumped";
    return duringABatch.opened;
}
