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
#include "namegen/names/name_tables.h"
#include "runtime/memory/heap_block.h"
#include "runtime/fatal/runtime_error.h"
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
