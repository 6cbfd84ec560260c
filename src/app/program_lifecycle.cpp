// Start-up order, the message loop and tear-down.
#include "app/program_lifecycle.h"

#include <windows.h>

#include "app/form_objects.h"
#include "app/lifecycle_watch.h"
#include "app/main_form.h"
#include "gui/control_registry.h"
#include "gui/message_routing.h"
#include "gui/window_handle.h"
#include "namegen/name_tables.h"
#include "runtime/heap_block.h"
#include "runtime/runtime_error.h"

void StartUpProgram()
{
    InitRuntime();
    ConstructFormObjects();
    CreateEmptyNameTables();
    ReportLifecycleStep(LifecycleStep::NameTablesCreated);
    CreateRegistries();
    ReportLifecycleStep(LifecycleStep::RegistriesCreated);
    RegisterExitCallback(&TearDownProgram);
    ReportLifecycleStep(LifecycleStep::ExitRoutineRegistered);
    MainWindowHandle = 0;
    ModuleInstance = HandleValue(GetModuleHandleA(nullptr));
    ReportLifecycleStep(LifecycleStep::ModuleRecorded);
}

void RunProgram()
{
    StartUpProgram();
    RuntimeExit(BuildMainForm());
}

void TearDownProgram()
{
    ReportLifecycleStep(LifecycleStep::TearDownStarted);
    DestroyFormObjects();
    ReleaseNameTables();
    ReportLifecycleStep(LifecycleStep::NameTablesReleased);
    FreeRegistries();
    ReportLifecycleStep(LifecycleStep::RegistriesFreed);
}

int32_t RunMessageLoop()
{
    MSG message{};
    // Any answer but 0 (the quit message) counts as a message, -1 included.
    while (GetMessageA(&message, nullptr, 0, 0) != 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
        RethrowPendingException();
    }
    MainWindowHandle = 0;
    ModuleInstance = 0;
    return static_cast<int32_t>(message.wParam);
}
